// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "platform/native_services.h"
#include "settings/settings_file.h"
#include "tests/platform/win32_test_folder.h"
#include "tests/support/fake_app_identity.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/scripted_dialogs.h"

namespace tumblot::test {
namespace {

// The settings saved through the native Win32 file operations into a real folder.
class Win32SettingsFileTest : public ::testing::Test {
  protected:
    Platform Services() {
        Platform native = services.Bind(dialogs);
        app.dataDirectory = folder.path();
        return {native.listing, native.files, native.processes, native.random,
                native.dialogs, app,          native.paths,     native.registry,
                native.volumes, native.clock, native.changes,   native.folders};
    }

    Win32TestFolder folder;
    NativeServices services;
    ScriptedDialogs dialogs;
    FakeAppIdentity app;
    FakeMainWindow window;
};

// A folder name in a script the ANSI code page lacks (Korean under code page 932 or 1252)
// keeps the folder stored before; every other field edited is saved, and the box names the
// one kept, with its reason in Japanese.
TEST_F(Win32SettingsFileTest, AFolderNameBeyondTheCodePageKeepsItsStoredValueAlone) {
    const std::string settings = folder.MakeFile(
        "Setting.ini",
        "C:\\old\r\n*.*\r\nC:\\out\r\n 0 \r\n 10 \r\n 63.8 \r\nFiles\r\n10\r\n 0 \r\n"
        "Index.html\r\nList.txt\r\n");
    window.folderName = "C:\\사진";
    window.ext = "*.jpg";
    window.toFolder = "D:\\new";
    window.outIndex = 2;
    window.state.ListName = "names.txt";

    SaveSettings(window, Services());
    EXPECT_EQ(Win32TestFolder::Contents(settings),
              "C:\\old\r\n*.jpg\r\nD:\\new\r\n 2 \r\n 10 \r\n 63.8 \r\nFiles\r\n10\r\n 0 \r\n"
              "Index.html\r\nnames.txt\r\n");
    EXPECT_EQ(Win32TestFolder::NamesIn(folder.path()), std::vector<std::string>{"Setting.ini"});
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].title, "Ｅｒｒｏｒ");
    EXPECT_EQ(dialogs.Messages()[0].text,
              "次の項目は保存できなかったため、前に保存した値のままにしました: 対象フォルダ名\n" +
                  settings + "\nシステムの文字コードで表せない文字を含んでいます。");
}

}  // namespace
}  // namespace tumblot::test
