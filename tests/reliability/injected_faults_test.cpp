// SPDX-License-Identifier: MIT
// Faults in the middle of a run on real folders: a full disk, files and folders removed
// under the run, a shortcut maker that cannot run, a settings folder that refuses the
// save, the window closed during a run. Each ends with the error box naming the path and
// the reason, the output finished as far as it can be, and nothing half-written.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/output_methods.h"
#include "platform/posix/posix_app_identity.h"
#include "settings/settings_file.h"
#include "tests/reliability/native_run.h"
#include "tests/support/japanese_texts.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/platform_builder.h"

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

constexpr int kFileCount = 10;

std::string Sentence(const std::string& errorBox) {
    return errorBox.substr(0, errorBox.find('\n'));
}

class InjectedFaultsTest : public ::testing::Test, public NativeRun {
  protected:
    void SetUp() override {
        target = temp.MakeFolder("music");
        destination = temp.MakeFolder("out");
        for (int i = 1; i <= kFileCount; ++i) {
            std::string name = (i < 10 ? "f0" : "f") + std::to_string(i) + ".mp3";
            candidates.insert(temp.WriteFile("music/" + name, "sound of " + name));
        }
        window.folderName = target;
        window.toFolder = destination;
        window.counter = "100";
        dialogs.textAnswers = {"List.txt"};
    }

    // One error box: its text.
    std::string OnlyErrorBox() {
        std::vector<std::string> errors = ErrorBoxes();
        EXPECT_EQ(errors.size(), 1u);
        return errors.empty() ? "" : errors.front();
    }

    void ExpectIdleAndNothingLeft(const std::multiset<std::string>& descriptorsBefore) {
        EXPECT_EQ(window.startCaption, kIdleCaption);
        EXPECT_FALSE(window.State().RunActive);
        EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
        EXPECT_EQ(LeftoverChild(), "");
        if (fs::exists(destination)) {
            EXPECT_TRUE(LeftoverTemporaries(destination).empty());
        }
        EXPECT_TRUE(LeftoverTemporaries(app.dataDirectory).empty());
    }

    // Every file in the destination is a whole copy of its source.
    void ExpectOnlyWholeCopies() {
        for (const auto& entry : fs::directory_iterator(destination)) {
            std::string name = entry.path().filename().string();
            EXPECT_EQ(ReadWholeFile(entry.path().string()), ReadWholeFile(target + "/" + name))
                << name;
        }
    }

    std::string target;
    std::string destination;
    std::set<std::string> candidates;
};

// A file larger than the destination takes (EFBIG, as FAT32 says beyond 4 GB) is passed
// over; the rest are copied whole. A full disk (ENOSPC) ends the run: real_volumes_test.
TEST_F(InjectedFaultsTest, AFileTooLargeForTheDestinationIsPassedOverLeavingNoPartialFile) {
    const std::string big = temp.WriteFile("music/big.mp3", std::string(256 * 1024, 'b'));
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    std::multiset<std::string> descriptors = OpenDescriptors();
    {
        FileSizeCap tooLarge(64 * 1024);
        ClickStart();
    }
    EXPECT_EQ(OnlyErrorBox(),
              "読み取れなかったか、出力先に書けなかったため、フォルダ 0 個とファイル 1 "
              "個を飛ばしました。\n最初に飛ばしたもの:\n" +
                  big + "\n" + std::strerror(EFBIG));
    EXPECT_FALSE(fs::exists(destination + "/big.mp3"));
    EXPECT_EQ(std::distance(fs::directory_iterator(destination), fs::directory_iterator()),
              kFileCount);
    ExpectOnlyWholeCopies();
    ExpectIdleAndNothingLeft(descriptors);
}

TEST_F(InjectedFaultsTest, FullDiskDuringTheListKeepsTheWholeLinesAndClosesTheFile) {
    const std::string list = destination + "/List.txt";
    const std::size_t lineLength = (target + "/f01.mp3\r\n").size();
    window.outIndex = IndexOfMethod(OutputMethod::List);
    std::multiset<std::string> descriptors = OpenDescriptors();
    {
        // Room for three lines and half of the fourth.
        FileSizeCap fullDisk(3 * lineLength + lineLength / 2);
        ClickStart();
    }
    EXPECT_EQ(OnlyErrorBox(),
              "ファイルに書き込めませんでした。\n" + list + "\n" + std::strerror(EFBIG));
    std::string contents = ReadWholeFile(list);
    EXPECT_TRUE(HasOnlyWholeCrLfLines(contents));
    std::vector<std::string> lines = CrLfLines(contents);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
    for (const std::string& line : lines) EXPECT_TRUE(candidates.contains(line)) << line;
    ExpectIdleAndNothingLeft(descriptors);
}

TEST_F(InjectedFaultsTest, FullDiskDuringThePageEndsItWithTheLastWholeEntry) {
    window.outIndex = IndexOfMethod(OutputMethod::HtmlAbsolute);
    dialogs.textAnswers = {"Index.html"};
    std::multiset<std::string> descriptors = OpenDescriptors();
    {
        // The header fits, then entries until the disk is full; the footer cannot follow.
        FileSizeCap fullDisk(400);
        ClickStart();
    }
    EXPECT_EQ(Sentence(OnlyErrorBox()), "ファイルに書き込めませんでした。");
    std::string page = ReadWholeFile(destination + "/Index.html");
    EXPECT_TRUE(HasOnlyWholeCrLfLines(page));
    std::vector<std::string> lines = CrLfLines(page);
    // Header, the entries that fit, then as much of the footer as still fits.
    std::size_t end = 8;
    while (end < lines.size() && lines[end].starts_with("<li><a href=")) ++end;
    EXPECT_GT(end, 8u);
    EXPECT_LT(end, 8u + kFileCount);
    const std::vector<std::string> footerStart = {"</ul>", "<hr>"};
    ASSERT_LE(lines.size() - end, footerStart.size());
    for (std::size_t i = end; i < lines.size(); ++i) EXPECT_EQ(lines[i], footerStart[i - end]);
    ExpectIdleAndNothingLeft(descriptors);
}

// A file or folder removed while the run processes events, just before the copy.
struct RemovalCase {
    const char* name;
    int atPump;
    bool removeDestination;  // else the target folder's files
};

void PrintTo(const RemovalCase& c, std::ostream* out) { *out << c.name; }

class RemovedMidRunTest : public InjectedFaultsTest,
                          public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovedMidRunTest, CopyReportsThePathAndTheReason) {
    const RemovalCase& c = GetParam();
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    int pumps = 0;
    dialogs.onProcessEvents = [&] {
        if (++pumps != c.atPump) return;
        if (c.removeDestination) {
            fs::remove_all(destination);
        } else {
            for (const std::string& path : candidates) fs::remove(path);
        }
    };
    std::multiset<std::string> descriptors = OpenDescriptors();
    ClickStart();
    std::string error = OnlyErrorBox();
    // A source that has gone cannot be read: it is passed over and the run goes on; a
    // destination that has gone ends the run.
    std::string start = c.removeDestination
                            ? "ファイルをコピーできませんでした。\n" + destination + "/f"
                            : "読み取れなかったため、フォルダ 0 個とファイル 1 個を飛ばしました。\n"
                              "最初に飛ばしたもの:\n" +
                                  target + "/f";
    EXPECT_TRUE(error.starts_with(start)) << error;
    EXPECT_TRUE(error.ends_with(std::string("\n") + std::strerror(ENOENT))) << error;
    EXPECT_EQ(pumps, c.atPump);
    if (!c.removeDestination) {
        EXPECT_TRUE(fs::is_empty(destination));
    }
    ExpectIdleAndNothingLeft(descriptors);
}

INSTANTIATE_TEST_SUITE_P(Removals, RemovedMidRunTest,
                         ::testing::Values(RemovalCase{"SourceBetweenDrawAndCopy", 1, false},
                                           RemovalCase{"DestinationAfterTheFirstCopy", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A shortcut maker that is there but cannot be executed.
struct BrokenMakerCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    int error;
};

void PrintTo(const BrokenMakerCase& c, std::ostream* out) { *out << c.name; }

class BrokenShortcutMakerTest : public InjectedFaultsTest,
                                public ::testing::WithParamInterface<BrokenMakerCase> {};

TEST_P(BrokenShortcutMakerTest, ShowsTheErrorBoxAfterAWholePathList) {
    const BrokenMakerCase& c = GetParam();
    app.shortcutMakerPath = app.dataDirectory + "/lnkforge";
    c.make(app.shortcutMakerPath);
    window.outIndex = IndexOfMethod(OutputMethod::Shortcut);
    std::multiset<std::string> descriptors = OpenDescriptors();
    ClickStart();
    EXPECT_EQ(OnlyErrorBox(), "プログラムを起動できませんでした。\n" + app.shortcutMakerPath +
                                  "\n" + std::strerror(c.error));
    std::string pathList = ReadWholeFile(app.dataDirectory + "/Output.tmp");
    EXPECT_TRUE(HasOnlyWholeCrLfLines(pathList));
    std::vector<std::string> lines = CrLfLines(pathList);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), candidates);
    ExpectIdleAndNothingLeft(descriptors);
}

void WriteProgram(const std::string& path, const std::string& contents, fs::perms perms) {
    { std::ofstream(path, std::ios::binary) << contents; }
    fs::permissions(path, perms);
}

INSTANTIATE_TEST_SUITE_P(
    Makers, BrokenShortcutMakerTest,
    ::testing::Values(BrokenMakerCase{"WithoutExecutePermission",
                                      [](const std::string& path) {
                                          WriteProgram(
                                              path, "#!/bin/sh\nexit 0\n",
                                              fs::perms::owner_read | fs::perms::owner_write);
                                      },
                                      EACCES},
                      BrokenMakerCase{"AFolder",
                                      [](const std::string& path) { fs::create_directory(path); },
                                      EACCES},
                      BrokenMakerCase{"NoProgramFormat",
                                      [](const std::string& path) {
                                          WriteProgram(path,
                                                       std::string("\x7f"
                                                                   "ELF garbage\0\1\2",
                                                                   16),
                                                       fs::perms::owner_all);
                                      },
                                      ENOEXEC}),
    [](const auto& info) { return std::string(info.param.name); });

// The settings save at close when the data folder refuses it: the old file stays whole,
// and the box names Setting.ini with the system's reason.
struct SaveFaultCase {
    const char* name;
    std::function<void(const std::string& dataFolder)> arrange;
    std::uint64_t fileSizeCap;  // 0: none
    const char* sentence;
    int reason;
};

void PrintTo(const SaveFaultCase& c, std::ostream* out) { *out << c.name; }

class SettingsSaveFaultTest : public InjectedFaultsTest,
                              public ::testing::WithParamInterface<SaveFaultCase> {};

// The error boxes a save shows, one per line, from a child that file permissions bind.
std::string ErrorBoxesOfASaveBoundByPermissions(NativeRun& run, const Platform& platform) {
    return InChildBoundByPermissions(run.temp.Path(), [&run, &platform] {
        SaveSettings(run.window, platform);
        std::string boxes;
        for (const std::string& box : run.ErrorBoxes()) boxes += box + "\n";
        return boxes;
    });
}

TEST_P(SettingsSaveFaultTest, KeepsTheOldFileAndShowsTheErrorBox) {
    const SaveFaultCase& c = GetParam();
    const std::string settings = app.dataDirectory + "/Setting.ini";
    SaveSettings(window, Services());
    ASSERT_TRUE(ErrorBoxes().empty());
    const std::string oldContents = ReadWholeFile(settings);
    ASSERT_EQ(CrLfLines(oldContents).size(), 11u);

    window.folderName = target + "/changed since";
    c.arrange(app.dataDirectory);
    std::multiset<std::string> descriptors = OpenDescriptors();
    std::string boxes;
    {
        std::unique_ptr<FileSizeCap> cap;
        if (c.fileSizeCap != 0) cap = std::make_unique<FileSizeCap>(c.fileSizeCap);
        boxes = ErrorBoxesOfASaveBoundByPermissions(*this, Services());
    }
    fs::permissions(app.dataDirectory, fs::perms::owner_all);
    EXPECT_EQ(boxes,
              std::string(c.sentence) + "\n" + settings + "\n" + std::strerror(c.reason) + "\n");
    EXPECT_EQ(ReadWholeFile(settings), oldContents);
    ExpectIdleAndNothingLeft(descriptors);
}

INSTANTIATE_TEST_SUITE_P(SaveFaults, SettingsSaveFaultTest,
                         ::testing::Values(SaveFaultCase{"FullDisk", [](const std::string&) {}, 16,
                                                         "ファイルに書き込めませんでした。", EFBIG},
                                           SaveFaultCase{"ReadOnlyFolder",
                                                         [](const std::string& folder) {
                                                             fs::permissions(
                                                                 folder, fs::perms::owner_read |
                                                                             fs::perms::owner_exec);
                                                         },
                                                         0, "ファイルを作成できませんでした。",
                                                         EACCES}),
                         [](const auto& info) { return std::string(info.param.name); });

// An installed copy whose per-user settings folder cannot be made: the box names the
// folder that was refused and its reason, not the missing folder that writing into it
// meets.
TEST_F(InjectedFaultsTest, SettingsFolderThatCannotBeMadeGivesTheRealReason) {
    const std::string locked = temp.MakeFolder("locked");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    PosixAppIdentity installed("/nonexistent-tumblot-folder/bin/tumblot");
    Platform platform = Services();
    const Platform installedPlatform =
        PlatformBuilder(platform).App(installed).WithoutIndex().Build();
    const char* oldConfigHome = std::getenv("XDG_CONFIG_HOME");
    const std::string savedConfigHome = oldConfigHome != nullptr ? oldConfigHome : "";
    ::setenv("XDG_CONFIG_HOME", (locked + "/xdg").c_str(), 1);
    const std::string boxes = ErrorBoxesOfASaveBoundByPermissions(*this, installedPlatform);
    if (oldConfigHome != nullptr)
        ::setenv("XDG_CONFIG_HOME", savedConfigHome.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(boxes, "Setting.ini を保存するフォルダを作成できませんでした。\n" + locked +
                         "/xdg\n" + std::strerror(EACCES) + "\n");
}

// The window closed while the run processes events: the run ends after that file with a
// whole page, then the close saves the settings.
TEST_F(InjectedFaultsTest, WindowClosedMidRunFinishesThePageThenSavesTheSettings) {
    window.outIndex = IndexOfMethod(OutputMethod::HtmlRelative);
    window.subValue = 1;
    dialogs.textAnswers = {"Index.html"};
    dialogs.onProcessEvents = [this] {
        if (window.State().RunActive) window.State().CloseRequested = true;
    };
    std::multiset<std::string> descriptors = OpenDescriptors();
    ClickStart();
    ASSERT_TRUE(window.State().CloseRequested);
    ASSERT_FALSE(window.State().RunActive);
    SaveSettings(window, Services());

    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_EQ(dialogs.eventPumps, 1);
    std::string page = ReadWholeFile(destination + "/Index.html");
    EXPECT_TRUE(HasOnlyWholeCrLfLines(page));
    std::vector<std::string> lines = CrLfLines(page);
    ASSERT_EQ(lines.size(), 8u + 1u + 4u);
    EXPECT_EQ(lines.back(), "</body></html>");
    std::vector<std::string> settings =
        CrLfLines(ReadWholeFile(app.dataDirectory + "/Setting.ini"));
    ASSERT_EQ(settings.size(), 11u);
    EXPECT_EQ(settings[0], target);
    EXPECT_EQ(settings[9], "Index.html");
    ExpectIdleAndNothingLeft(descriptors);
}

}  // namespace
}  // namespace tumblot::test
