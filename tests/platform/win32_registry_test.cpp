// SPDX-License-Identifier: MIT
#include "platform/win32/win32_registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/win32/win32_app_identity.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_process_starter.h"
#include "tests/platform/win32_test_folder.h"
#include "tests/support/japanese_texts.h"
#include "tests/support/scripted_dialogs.h"
#include "ui/handlers/about_form_handlers.h"

namespace tumblot::test {
namespace {

// Written into the Wine prefix with "wine reg add" by the CTest fixture of this test.
constexpr const char* kTestKey = "SOFTWARE\\Tumblot Tests";

TEST(Win32RegistryTest, ReadsValuesWrittenIntoTheRegistry) {
    struct Case {
        std::string valueName;
        bool read;
        std::string keyVal;
    };
    // A number is expected as decimal text. A value that is too long and one that does not exist
    // look alike to the caller: false and an empty string.
    const std::vector<Case> cases = {
        {"Command", true, "C:\\Program Files\\Common Files\\msinfo32.exe"},
        {"Number", true, "305419896"},
        {"Fits", true, std::string(1023, 'f')},  // 1023 characters and the NUL: 1024 bytes
        {"Oversized", false, ""},                // 1101 bytes
        {"Missing", false, ""},
    };
    Win32Registry registry;
    for (const Case& c : cases) {
        // Starting from "before" shows that a failed read clears the string and does not just
        // leave it alone.
        std::string keyVal = "before";
        EXPECT_EQ(GetKeyValue(registry, kHkeyLocalMachine, kTestKey, c.valueName, keyVal), c.read)
            << c.valueName;
        EXPECT_EQ(keyVal, c.keyVal) << c.valueName;
    }
    // A key that does not exist gives the same result as a missing value.
    std::string keyVal = "before";
    EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, "SOFTWARE\\No Such Key", "PATH", keyVal));
    EXPECT_EQ(keyVal, "");
}

TEST(Win32RegistryTest, StringsComeBackInUtf8) {
    if (GetACP() != 932) GTEST_SKIP() << "needs the Japanese code page";
    Win32Registry registry;
    Registry::Key key{};
    ASSERT_TRUE(registry.OpenKey(kHkeyLocalMachine, kTestKey, key));
    Registry::Value value;
    ASSERT_TRUE(registry.QueryValue(key, "Japanese", kRegistryValueBuffer, value));
    registry.CloseKey(key);
    EXPECT_EQ(value.type, kRegSz);
    // The nine bytes are "C:\" with three and two characters of three bytes each in UTF-8. The
    // terminating NUL is part of the data, so ten bytes are expected in all.
    EXPECT_EQ(std::string(value.data.begin(), value.data.end()), std::string("C:\\写真", 9) + '\0');
}

// Sets a value of HKEY_LOCAL_MACHINE for one test (or removes it, given no text) and puts
// back what was there before.
class RegistryValueOverride {
  public:
    // Saves the old value before it writes or deletes, since the destructor has nothing else to
    // restore from. RegCreateKeyExW opens the key if it is there and creates it otherwise.
    RegistryValueOverride(const std::string& keyName, const std::string& valueName,
                          const std::optional<std::string>& text)
        : valueName_(win32::Widen(valueName)) {
        RegCreateKeyExW(HKEY_LOCAL_MACHINE, win32::Widen(keyName).c_str(), 0, nullptr, 0,
                        KEY_READ | KEY_WRITE, nullptr, &key_, nullptr);
        // The first query has no buffer and only tells type and size; the second fills a buffer of
        // that size. If the value does not exist, old_ stays without a value, which differs from
        // an existing value of zero bytes.
        DWORD size = 0;
        if (RegQueryValueExW(key_, valueName_.c_str(), nullptr, &oldType_, nullptr, &size) ==
            ERROR_SUCCESS) {
            old_.emplace(size, 0);
            RegQueryValueExW(key_, valueName_.c_str(), nullptr, &oldType_, old_->data(), &size);
        }
        if (text) {
            std::wstring wide = win32::Widen(*text);
            // The size is in bytes and includes the terminating NUL: with two-byte characters,
            // "ab" is written as 3 * 2 = 6 bytes.
            RegSetValueExW(key_, valueName_.c_str(), 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(wide.c_str()),
                           static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
        } else {
            RegDeleteValueW(key_, valueName_.c_str());
        }
    }
    // Writes the saved bytes back under their saved type, or deletes the value if there was none
    // before. As a destructor it also runs when a failed ASSERT leaves the test early.
    ~RegistryValueOverride() {
        if (old_)
            RegSetValueExW(key_, valueName_.c_str(), 0, oldType_, old_->data(),
                           static_cast<DWORD>(old_->size()));
        else
            RegDeleteValueW(key_, valueName_.c_str());
        RegCloseKey(key_);
    }
    // A copy would restore the value and close the same key handle a second time.
    RegistryValueOverride(const RegistryValueOverride&) = delete;
    RegistryValueOverride& operator=(const RegistryValueOverride&) = delete;

  private:
    HKEY key_ = nullptr;
    std::wstring valueName_;
    DWORD oldType_ = 0;
    std::optional<std::vector<BYTE>> old_;
};

// StartSysInfo runs here on the real registry, processes and files. Only the dialogs are scripted,
// so that a message can be checked without a user.
class Win32StartSysInfoTest : public ::testing::Test {
  protected:
    std::string Probe() {
        return Win32AppIdentity().ApplicationDirectory() + "\\win32_args_probe.exe";
    }

    Win32TestFolder folder;
    Win32Registry registry;
    Win32ProcessStarter processes;
    Win32FileSystem files;
    ScriptedDialogs dialogs;
};

TEST_F(Win32StartSysInfoTest, StartsTheCommandTheFirstValueNames) {
    std::string report = folder.Prefix() + "report.txt";
    std::string command = CommandLineOf(Probe(), {report, "/msinfo"});
    // Must stay alive until StartSysInfo has read the value, so it is a named local and not a
    // temporary.
    RegistryValueOverride path(kSysInfoCommandKey, kSysInfoCommandValue, command);
    StartSysInfo(registry, processes, files, dialogs);
    EXPECT_EQ(Win32TestFolder::AwaitContents(report), "/msinfo\n");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Win32StartSysInfoTest, StartsTheToolInTheFolderTheSecondValueNames) {
    std::string tools = folder.MakeFolder("Shared Tools");
    // The probe stands in for the tool under the file name that StartSysInfo looks for in the
    // folder.
    ASSERT_TRUE(CopyFileW(win32::Widen(Probe()).c_str(),
                          win32::Widen(tools + "\\MSINFO32.EXE").c_str(), FALSE));
    // With the first value removed, the lookup has to go on to the second one.
    RegistryValueOverride path(kSysInfoCommandKey, kSysInfoCommandValue, std::nullopt);
    RegistryValueOverride location(kSysInfoFolderKey, kSysInfoFolderValue, tools);
    StartSysInfo(registry, processes, files, dialogs);
    // The copy gets no arguments, so its report has a fixed name and is empty. An empty result
    // still proves that it ran, since a report that never appears gives "<missing>".
    EXPECT_EQ(Win32TestFolder::AwaitContents(tools + "\\probe-report.txt"), "");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Win32StartSysInfoTest, AFolderWithoutTheToolTellsTheUser) {
    // The test folder exists but is empty, so the second value is found and the tool is not.
    RegistryValueOverride path(kSysInfoCommandKey, kSysInfoCommandValue, std::nullopt);
    RegistryValueOverride location(kSysInfoFolderKey, kSysInfoFolderValue, folder.path());
    StartSysInfo(registry, processes, files, dialogs);
    // An ASSERT, because the next line reads the first entry.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, kSysInfoUnavailable);
}

}  // namespace
}  // namespace tumblot::test
