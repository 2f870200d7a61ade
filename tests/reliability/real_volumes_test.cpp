// SPDX-License-Identifier: MIT
// Copies onto volumes mounted for the test: an exFAT stick image through the FUSE driver,
// which refuses names as FAT does, and a full tmpfs. Mounting needs root, a loop device
// and FUSE; without them each test says why it skips.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/draw_options.h"
#include "app/text_catalogue.h"
#include "app/translation.h"
#include "engine/output_methods.h"
#include "engine/selection_run.h"
#include "platform/posix/posix_change_watch.h"
#include "tests/reliability/native_run.h"
#include "tests/support/mounted_volume.h"

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class RealVolumesTest : public ::testing::Test, public NativeRun {
  protected:
    void SetUp() override {
        target = temp.MakeFolder("music");
        window.folderName = target;
        window.counter = "100";
        window.outIndex = IndexOfMethod(OutputMethod::Copy);
    }

    std::string target;
};

// Every name becomes one the stick keeps (the FUSE driver says ENOENT for one it refuses),
// the one already there stays, and one box tells.
TEST_F(RealVolumesTest, CopiesOntoAnExFatStickTakeTheNamesItKeeps) {
    std::string whyNot;
    std::unique_ptr<MountedVolume> stick = MountedVolume::ExFat(temp.Path(), whyNot);
    if (!stick) GTEST_SKIP() << "no exFAT stick to copy onto: " << whyNot;
    for (const char* name :
         {"03 Song\"0.mp3", "Live: Tokyo.mp3", "What's Going On?.mp3", "plain.mp3", "a|b.mp3"})
        temp.WriteFile(std::string("music/") + name, std::string("sound of ") + name);
    temp.WriteFile("stick/a_b.mp3", "kept");
    window.toFolder = stick->Path();
    ClickStart();

    EXPECT_TRUE(ErrorBoxes().empty()) << ErrorBoxes().front();
    EXPECT_EQ(NamesIn(stick->Path()),
              (std::set<std::string>{"03 Song_0.mp3", "Live_ Tokyo.mp3", "What's Going On_.mp3",
                                     "a_b.mp3", "plain.mp3"}));
    EXPECT_EQ(ReadWholeFile(stick->Path() + "/a_b.mp3"), "kept");
    EXPECT_EQ(ReadWholeFile(stick->Path() + "/What's Going On_.mp3"),
              "sound of What's Going On?.mp3");
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].title, "情報");
    EXPECT_TRUE(dialogs.Messages()[0].text.starts_with(
        "出力先で使えない文字を「_」に置き換えて、ファイル 3 個を別の名前でコピーしました。\n"
        "最初のもの:\n" +
        target + "/"))
        << dialogs.Messages()[0].text;
}

// The stick's rules are known before the first copy, from the mount table and the stick's
// boot sector: a name it would keep but Windows cannot open (a trailing dot, a device name)
// takes the name Windows can open, whatever the order of the draw, though no name is ever
// refused.
TEST_F(RealVolumesTest, AnExFatStickIsKnownBeforeItsFirstCopy) {
    std::string whyNot;
    std::unique_ptr<MountedVolume> stick = MountedVolume::ExFat(temp.Path(), whyNot);
    if (!stick) GTEST_SKIP() << "no exFAT stick to copy onto: " << whyNot;
    for (const char* name : {"x.", "CON.mp3", "lpt1", "plain.mp3"})
        temp.WriteFile(std::string("music/") + name, std::string("sound of ") + name);
    window.toFolder = stick->Path();
    ClickStart();

    EXPECT_TRUE(ErrorBoxes().empty()) << ErrorBoxes().front();
    EXPECT_EQ(NamesIn(stick->Path()),
              (std::set<std::string>{"x_", "CON_.mp3", "lpt1_", "plain.mp3"}));
    EXPECT_EQ(ReadWholeFile(stick->Path() + "/CON_.mp3"), "sound of CON.mp3");
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_TRUE(dialogs.Messages()[0].text.starts_with(
        "出力先で使えない文字を「_」に置き換えて、ファイル 3 個を別の名前でコピーしました。"))
        << dialogs.Messages()[0].text;
}

// A FUSE mount's changes may come from elsewhere (a share, a phone), which inotify never
// hears: its folders take no watch and go by their times, while a local folder beside it
// is watched.
TEST_F(RealVolumesTest, FoldersOnAFuseMountTakeNoWatch) {
    std::string whyNot;
    std::unique_ptr<MountedVolume> stick = MountedVolume::ExFat(temp.Path(), whyNot);
    if (!stick) GTEST_SKIP() << "no FUSE mount to watch: " << whyNot;
    PosixChangeWatch watch;
    ASSERT_TRUE(watch.Begin(temp.Path() + "/", true));
    EXPECT_TRUE(watch.WatchFolder(target + "/"));
    EXPECT_FALSE(watch.WatchFolder(stick->Path() + "/"));
}

// A full destination ends the run with its error box; every copy on it is whole.
TEST_F(RealVolumesTest, AFullDestinationEndsTheRunWithOnlyWholeCopies) {
    std::string whyNot;
    std::unique_ptr<MountedVolume> full = MountedVolume::Tmpfs(temp.Path(), "1M", whyNot);
    if (!full) GTEST_SKIP() << "no small volume to fill: " << whyNot;
    for (int i = 1; i <= 6; ++i)
        temp.WriteFile("music/f0" + std::to_string(i) + ".mp3",
                       std::string(300 * 1024, static_cast<char>('0' + i)));
    window.toFolder = full->Path();
    ClickStart();

    std::vector<std::string> errors = ErrorBoxes();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(
        errors[0].starts_with("ファイルをコピーできませんでした。\n" + full->Path() + "/f0"))
        << errors[0];
    EXPECT_TRUE(errors[0].ends_with(std::string("\n") + std::strerror(ENOSPC))) << errors[0];
    std::set<std::string> copies = NamesIn(full->Path());
    EXPECT_EQ(copies.size(), 3u);
    for (const std::string& name : copies)
        EXPECT_EQ(ReadWholeFile(full->Path() + "/" + name), ReadWholeFile(target + "/" + name))
            << name;
    EXPECT_TRUE(LeftoverTemporaries(full->Path()).empty());
}

// Filling a small volume: files are passed over until no remaining one fits the room left,
// and no copy fails for want of room.
TEST_F(RealVolumesTest, FillTakesFilesUntilNoneLeftFitsTheVolume) {
    std::string whyNot;
    std::unique_ptr<MountedVolume> stick = MountedVolume::Tmpfs(temp.Path(), "1M", whyNot);
    if (!stick) GTEST_SKIP() << "no small volume to fill: " << whyNot;
    for (int i = 1; i <= 6; ++i)
        temp.WriteFile("music/big" + std::to_string(i) + ".mp3", std::string(300 * 1024, 'b'));
    for (int i = 1; i <= 5; ++i)
        temp.WriteFile("music/small" + std::to_string(i) + ".mp3", std::string(10 * 1024, 's'));
    window.toFolder = stick->Path();
    DrawOptions options;
    options.fill = true;
    RunSelection(window, Services(), options);

    EXPECT_TRUE(ErrorBoxes().empty()) << ErrorBoxes().front();
    const std::set<std::string> copies = NamesIn(stick->Path());
    const VolumeSpace left = native.Files().SpaceOf(stick->Path());
    for (const auto& entry : fs::directory_iterator(target)) {
        const std::string name = entry.path().filename().string();
        if (copies.count(name) != 0) continue;
        const auto room = static_cast<std::int64_t>(entry.file_size());
        EXPECT_GT(room, left.freeBytes) << name << " would still have fitted";
    }
    EXPECT_GE(copies.size(), 3u);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text,
              Tr(texts::kFilesDidNotFit, {std::to_string(11 - copies.size())}));
}

// On exFAT every file takes whole clusters: the fill counts them, so the stick never runs
// full and a file is passed over only when its clusters no longer fit.
TEST_F(RealVolumesTest, FillOnAnExFatStickCountsItsClusters) {
    std::string whyNot;
    std::unique_ptr<MountedVolume> stick = MountedVolume::ExFat(temp.Path(), whyNot);
    if (!stick) GTEST_SKIP() << "no exFAT stick to fill: " << whyNot;
    for (int i = 1; i <= 12; ++i)
        temp.WriteFile("music/big" + std::to_string(i) + ".mp3", std::string(6 << 20, 'b'));
    for (int i = 1; i <= 40; ++i)
        temp.WriteFile("music/small" + std::to_string(i) + ".mp3", std::string(1000, 's'));
    window.toFolder = stick->Path();
    window.counter = "1";
    DrawOptions options;
    options.fill = true;
    options.numberCopies = true;
    options.copyPlaylist = true;
    RunSelection(window, Services(), options);

    EXPECT_TRUE(ErrorBoxes().empty()) << ErrorBoxes().front();
    const VolumeSpace left = native.Files().SpaceOf(stick->Path());
    int big = 0;
    int small = 0;
    for (const std::string& name : NamesIn(stick->Path())) {
        big += name.find(" big") != std::string::npos;
        small += name.find(" small") != std::string::npos;
    }
    EXPECT_GT(big, 0);
    // What was left out no longer fitted in the clusters left.
    if (big < 12) {
        EXPECT_LT(left.freeBytes, (6 << 20) + left.blockBytes) << big;
    }
    if (small < 40) {
        EXPECT_LT(left.freeBytes, left.blockBytes) << small;
    }
    ASSERT_FALSE(dialogs.Messages().empty());
    EXPECT_EQ(dialogs.Messages().back().text,
              Tr(texts::kFilesDidNotFit, {std::to_string(52 - big - small)}));
}

}  // namespace
}  // namespace tumblot::test
