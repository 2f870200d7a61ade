// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/win32/win32_api.h"

// After <windows.h>, which they build on.
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <vector>

#include "platform/win32/win32_app_identity.h"
#include "platform/win32/win32_process_starter.h"
#include "platform/win32/win32_text_file.h"
#include "tests/platform/win32_test_folder.h"

namespace tumblot::test {
namespace {

// Runs lnkforge to its end; its exit code.
DWORD RunShortcutMaker(const std::vector<std::string>& arguments) {
    std::string program = Win32AppIdentity().ShortcutMakerPath();
    // CreateProcessW may write into its command line, so this must be a buffer of its own and not
    // a constant string.
    std::wstring commandLine = win32::Widen(CommandLineOf(program, arguments));
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    // A program that cannot be started gives a code that no test here expects.
    if (!CreateProcessW(win32::Widen(program).c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process))
        return 0xFFFFFFFF;
    // Waits up to a minute. If the program still runs then, the code read below is STILL_ACTIVE
    // (259), which fails the tests' checks for 0, 1 or 2.
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 0xFFFFFFFF;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// The target a shortcut file points to, read back through the shell, or "<unreadable>".
std::string ShortcutTarget(const std::string& shortcut) {
    // Set first, so that a failure at any later step returns this text and the comparison with a
    // real path fails.
    std::string target = "<unreadable>";
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return target;
    IPersistFile* file = nullptr;
    // The same shell object loads the file through this second interface; the path is then asked
    // of the link. QueryInterface adds a reference, so both pointers are released.
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        wchar_t path[MAX_PATH];
        if (SUCCEEDED(file->Load(win32::Widen(shortcut).c_str(), STGM_READ)) &&
            SUCCEEDED(link->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH)))
            target = win32::Narrow(path);
        file->Release();
    }
    link->Release();
    return target;
}

// ShortcutTarget needs COM on the test's thread, so each test runs between the two calls. Each
// test also gets a fixture, and so a folder member, of its own.
class Win32LnkforgeTest : public ::testing::Test {
  protected:
    void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    void TearDown() override { CoUninitialize(); }

    // The path list as Tumblot writes it: the ANSI code page, CR LF.
    std::string WritePathList(const std::vector<std::string>& paths) {
        std::string list = folder.Prefix() + "Output.tmp";
        Win32TextWriter writer(list, TextEncoding::CodePage);
        for (const std::string& path : paths) writer.WriteLine(path);
        // Closed before the path is returned, so the list is complete when the other process opens
        // it.
        writer.Close();
        return list;
    }

    Win32TestFolder folder;
};

TEST_F(Win32LnkforgeTest, MakesAShortcutPerFileWithoutOverwriting) {
    // The list is written in the ANSI code page, so the Japanese name is used only where that is
    // 932.
    std::string japanese = GetACP() == 932 ? "写真.jpg" : "photo.jpg";
    std::vector<std::string> files = {
        folder.MakeFile("music\\a.mp3"), folder.MakeFile("music\\live\\a.mp3"),
        folder.MakeFile("music\\b.txt"), folder.MakeFile("music\\" + japanese)};
    std::string destination = folder.MakeFolder("my links");
    // Takes the name that b.txt's shortcut would get; the text must survive, and the shortcut must
    // become "b (2).txt.lnk".
    folder.MakeFile("my links\\b.txt.lnk", "not a shortcut");

    ASSERT_EQ(RunShortcutMaker({WritePathList(files), destination + "\\"}), 0u);
    std::string prefix = destination + "\\";
    EXPECT_EQ(ShortcutTarget(prefix + "a.mp3.lnk"), files[0]);
    EXPECT_EQ(ShortcutTarget(prefix + "a (2).mp3.lnk"), files[1]);
    EXPECT_EQ(Win32TestFolder::Contents(prefix + "b.txt.lnk"), "not a shortcut");
    EXPECT_EQ(ShortcutTarget(prefix + "b (2).txt.lnk"), files[2]);
    EXPECT_EQ(ShortcutTarget(prefix + japanese + ".lnk"), files[3]);
    // Four new shortcuts and the file that was there before.
    EXPECT_EQ(Win32TestFolder::NamesIn(destination).size(), 5u);
}

// A shortcut holds at most MAX_PATH - 1 characters of target: a file whose path is longer
// gets none (rather than one with an empty target and an item list cut inside a folder
// name), the failure is reported, and the other files still get theirs.
TEST_F(Win32LnkforgeTest, AFileWhosePathIsTooLongForAShortcutIsPassedOverAndReported) {
    std::string deep = "deep";
    folder.MakeFolder(deep);
    // Each round adds 41 characters. With a prefix of 50 the length goes 54, 95, 136, 177, 218,
    // 259, 300 and stops there, past MAX_PATH (260).
    while (folder.Prefix().size() + deep.size() < MAX_PATH) {
        deep += "\\" + std::string(40, 'd');
        folder.MakeFolder(deep);
    }
    std::string tooLong = folder.MakeFile(deep + "\\far.mp3");
    ASSERT_EQ(Win32TestFolder::Contents(tooLong), "");
    // The long path stands between two short ones, so b.mp3's shortcut shows that the program went
    // on after the failure.
    std::vector<std::string> files = {folder.MakeFile("a.mp3"), tooLong, folder.MakeFile("b.mp3")};
    std::string destination = folder.MakeFolder("links");

    EXPECT_EQ(RunShortcutMaker({WritePathList(files), destination + "\\"}), 1u);
    EXPECT_EQ(Win32TestFolder::NamesIn(destination),
              (std::vector<std::string>{"a.mp3.lnk", "b.mp3.lnk"}));
    EXPECT_EQ(ShortcutTarget(destination + "\\b.mp3.lnk"), files[2]);
}

// The exit codes differ: 0 for a list without paths, 1 for a list that does not exist, 2 for no
// arguments.
TEST_F(Win32LnkforgeTest, AnEmptyListMakesNothingAndAMissingListFails) {
    std::string destination = folder.MakeFolder("links");
    EXPECT_EQ(RunShortcutMaker({WritePathList({}), destination + "\\"}), 0u);
    EXPECT_TRUE(Win32TestFolder::NamesIn(destination).empty());
    EXPECT_EQ(RunShortcutMaker({folder.Prefix() + "missing.tmp", destination + "\\"}), 1u);
    EXPECT_EQ(RunShortcutMaker({}), 2u);
}

}  // namespace
}  // namespace tumblot::test
