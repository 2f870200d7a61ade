// SPDX-License-Identifier: MIT
// A copy run into a destination that refuses every new file (a folder the test's CTest
// fixture made immutable on the Linux side, so Wine is refused with access denied even as
// root): the run ends with the destination's box, as on Linux, instead of passing every
// readable source over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/selection_run.h"
#include "platform/native_services.h"
#include "tests/platform/win32_test_folder.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/scripted_dialogs.h"

namespace tumblot::test {
namespace {

// The fixture's folder in Wine's view of the Linux file system (drive Z:).
std::string WriteProtectedFolder() {
    const char* unixPath = std::getenv("TUMBLOT_WRITE_PROTECTED");
    if (unixPath == nullptr) return "";
    std::string path = std::string("Z:") + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

bool AcceptsNewFiles(const std::string& folder) {
    const std::wstring probe = win32::Widen(folder + "\\probe.txt");
    HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    DeleteFileW(probe.c_str());
    return true;
}

TEST(Win32WriteProtectedDestination, EndsACopyRunWithTheDestinationsBox) {
    const std::string destination = WriteProtectedFolder();
    if (destination.empty() || AcceptsNewFiles(destination))
        GTEST_SKIP() << "no write-protected folder (the fixture needs root and chattr)";
    Win32TestFolder folder;
    const std::string source = folder.MakeFolder("pics");
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        folder.MakeFile(std::string("pics\\") + name, name);
    FakeMainWindow window;
    window.folderName = source;
    window.toFolder = destination;
    window.counter = "100";
    window.outIndex = 0;
    NativeServices services;
    ScriptedDialogs dialogs;
    RunSelection(window, services.Bind(dialogs));

    ASSERT_EQ(dialogs.Messages().size(), 1u);
    const std::string box = dialogs.Messages()[0].text;
    EXPECT_TRUE(box.starts_with("ファイルをコピーできませんでした。\n" + destination + "\\"))
        << box;
    EXPECT_EQ(box.find("飛ばしました"), std::string::npos) << box;
    EXPECT_EQ(window.startCaption, "ランダムセレクト開始♪");
}

}  // namespace
}  // namespace tumblot::test
