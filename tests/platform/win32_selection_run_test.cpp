// SPDX-License-Identifier: MIT
#include "engine/selection_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/native_services.h"
#include "settings/options_file.h"
#include "tests/platform/win32_test_folder.h"
#include "tests/support/fake_app_identity.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/platform_builder.h"
#include "tests/support/scripted_dialogs.h"

namespace tumblot::test {
namespace {

// Whole runs on the native Win32 services over real folders.
class Win32SelectionRunTest : public ::testing::Test {
  protected:
    // Sets up four files at three depths and the window fields that the runs share; each test
    // picks its own outIndex.
    void SetUp() override {
        std::string source = folder.MakeFolder("pics");
        for (const char* name : {"98", "old", "old\\夏の旅"})
            folder.MakeFolder(std::string("pics\\") + name);
        // Each file contains its own relative name, so a copy can be traced back to its source by
        // its contents.
        for (const char* name : {"98\\x.jpg", "a.jpg", "old\\o.jpg", "old\\夏の旅\\海.jpg"})
            folder.MakeFile(std::string("pics\\") + name, name);
        window.folderName = source;
        window.toFolder = folder.MakeFolder("out");
        // With this value the runs below also draw from subfolders. The counter of 100 is far
        // above the number of files, so every file is drawn whatever the order.
        window.subValue = 1;
        window.counter = "100";
    }

    Win32TestFolder folder;
    NativeServices services;
    ScriptedDialogs dialogs;
    FakeMainWindow window;
};

TEST_F(Win32SelectionRunTest, CopiesEveryDrawnFileOfTheTree) {
    folder.MakeFile("pics\\사진.jpg", "outside the code page");
    window.outIndex = 0;
    RunSelection(window, services.Bind(dialogs));
    // The streamed text is evaluated only when the check fails, so Messages()[0] is never read
    // from an empty list.
    EXPECT_TRUE(dialogs.Messages().empty()) << dialogs.Messages()[0].text;
    // The copies lie side by side in the destination without their subfolders. NamesIn sorts by
    // UTF-8 bytes, which puts ASCII names first, then the Japanese one, then the Korean one.
    EXPECT_EQ(Win32TestFolder::NamesIn(window.toFolder),
              (std::vector<std::string>{"a.jpg", "o.jpg", "x.jpg", "海.jpg", "사진.jpg"}));
    EXPECT_EQ(Win32TestFolder::Contents(window.toFolder + "\\海.jpg"), "old\\夏の旅\\海.jpg");
    EXPECT_EQ(window.startCaption, "ランダムセレクト開始♪");
}

TEST_F(Win32SelectionRunTest, ListsEveryDrawnFileInTheAnsiCodePage) {
    if (GetACP() != 932) GTEST_SKIP() << "needs the Japanese code page";
    window.outIndex = 2;
    // The answer given to the run's question for a file name; the list is then written under it in
    // toFolder.
    dialogs.textAnswers.push_back("List.txt");
    RunSelection(window, services.Bind(dialogs));
    EXPECT_TRUE(dialogs.Messages().empty());

    std::string list = Win32TestFolder::Contents(window.toFolder + "\\List.txt");
    // This prefix is UTF-8 while the list holds ANSI bytes, so the search relies on a temporary
    // folder whose path is plain ASCII.
    std::string prefix = folder.Prefix() + "pics\\";
    for (const char* name : {"98\\x.jpg", "a.jpg", "old\\o.jpg"})
        EXPECT_NE(list.find(prefix + name + "\r\n"), std::string::npos) << name;
    // 夏の旅\海.jpg in Shift_JIS.
    EXPECT_NE(list.find("\x89\xc4\x82\xcc\x97\xb7\\\x8a\x43.jpg\r\n"), std::string::npos);
    // One line for each of the four files. Lines are searched for one by one above because the
    // draw does not fix their order.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 4);
}

// The playlists are UTF-8 as their format says, names beyond the code page included, where
// the path list beside them keeps the code page's bytes; so is the options file.
TEST_F(Win32SelectionRunTest, PlaylistsAndTheOptionsFileAreUtf8) {
    folder.MakeFile("pics\\사진.jpg", "outside the code page");
    DrawOptions options;
    options.listFormat = ListFormat::PlaylistRelative;
    window.outIndex = 2;
    dialogs.textAnswers.push_back("List.m3u8");
    RunSelection(window, services.Bind(dialogs), options);
    EXPECT_TRUE(dialogs.Messages().empty()) << dialogs.Messages()[0].text;
    const std::string list = Win32TestFolder::Contents(window.toFolder + "\\List.m3u8");
    EXPECT_TRUE(list.starts_with("#EXTM3U\r\n")) << list;
    EXPECT_NE(list.find("\xEC\x82\xAC\xEC\xA7\x84.jpg\r\n"), std::string::npos) << list;
    // old/夏の旅/海.jpg in UTF-8.
    EXPECT_NE(list.find("old/\xE5\xA4\x8F\xE3\x81\xAE\xE6\x97\x85/\xE6\xB5\xB7.jpg\r\n"),
              std::string::npos)
        << list;

    options = {};
    options.copyPlaylist = true;
    window.outIndex = 0;
    RunSelection(window, services.Bind(dialogs), options);
    const std::string copies = Win32TestFolder::Contents(window.toFolder + "\\Playlist.m3u8");
    EXPECT_NE(copies.find("#EXTINF:-1,\xE6\xB5\xB7.jpg\r\n\xE6\xB5\xB7.jpg\r\n"), std::string::npos)
        << copies;

    FakeAppIdentity app;
    app.applicationDirectory = app.dataDirectory = folder.MakeFolder("settings");
    const Platform settings = PlatformBuilder(services, dialogs).App(app).Build();
    OptionsFile file;
    file.options.morePatterns = {"*.曲", "사진*"};
    SaveOptions(settings, file);
    EXPECT_NE(Win32TestFolder::Contents(app.dataDirectory + "\\Options.ini")
                  .find("*.\xE6\x9B\xB2;\xEC\x82\xAC\xEC\xA7\x84*\r\n"),
              std::string::npos);
    EXPECT_EQ(LoadOptions(settings).options.morePatterns, file.options.morePatterns);
    EXPECT_TRUE(dialogs.Messages().empty()) << dialogs.Messages()[0].text;
}

// A list file holds only what the ANSI code page can: a name beyond it is passed over and
// named in the box after the run, with the reason in Japanese, and the list keeps every
// other file rather than a line naming some other one.
TEST_F(Win32SelectionRunTest, ANameBeyondTheCodePageIsPassedOverAndTheListKeepsTheRest) {
    if (GetACP() != 932) GTEST_SKIP() << "needs the Japanese code page";
    const std::string smile = folder.MakeFile("pics\\😀smile.jpg");
    window.outIndex = 2;
    dialogs.textAnswers.push_back("List.txt");
    RunSelection(window, services.Bind(dialogs));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].title, "Ｅｒｒｏｒ");
    // The box counts 0 folders and 1 file passed over, then gives the first such path and the
    // reason.
    EXPECT_EQ(dialogs.Messages()[0].text,
              "読み取れなかったか、出力先に書けなかったため、フォルダ 0 個とファイル 1 "
              "個を飛ばしました。\n最初に飛ばしたもの:\n" +
                  smile + "\nシステムの文字コードで表せない文字を含んでいます。");
    std::string list = Win32TestFolder::Contents(window.toFolder + "\\List.txt");
    // The four files of SetUp are listed and the fifth leaves no line, not even an empty one.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 4);
    EXPECT_TRUE(list.ends_with("\r\n"));
    // A lossy conversion commonly puts a question mark for a character it cannot express, and no
    // Windows file name can contain one.
    EXPECT_EQ(list.find('?'), std::string::npos);
    EXPECT_EQ(window.startCaption, "ランダムセレクト開始♪");
}

// A file whose path is longer than a shortcut can hold gets none: the box after the run
// names it, and every other file of the tree gets its shortcut.
TEST_F(Win32SelectionRunTest, AFileTooLongForAShortcutIsNamedInTheBoxAfterTheRun) {
    std::string deep = "pics";
    while (folder.Prefix().size() + deep.size() < MAX_PATH) {
        deep += "\\" + std::string(40, 'd');
        folder.MakeFolder(deep);
    }
    const std::string tooLong = folder.MakeFile(deep + "\\far.jpg");
    window.outIndex = 1;
    RunSelection(window, services.Bind(dialogs));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].title, "Ｅｒｒｏｒ");
    EXPECT_EQ(dialogs.Messages()[0].text,
              "ショートカットを作成できませんでした。\nlnkforge: " + tooLong +
                  ": the path is longer than the 259 characters a shortcut can hold; no "
                  "shortcut was made");
    EXPECT_EQ(Win32TestFolder::NamesIn(window.toFolder),
              (std::vector<std::string>{"a.jpg.lnk", "o.jpg.lnk", "x.jpg.lnk", "海.jpg.lnk"}));
    EXPECT_EQ(window.startCaption, "ランダムセレクト開始♪");
}

}  // namespace
}  // namespace tumblot::test
