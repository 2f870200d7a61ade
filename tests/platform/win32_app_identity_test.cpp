// SPDX-License-Identifier: MIT
#include "platform/win32/win32_app_identity.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/win32_api.h"
#include "platform/win32/win32_volumes.h"

namespace tumblot::test {
namespace {

// Checks the Windows classes against the machine they run on: the application's paths against the
// folder of the running test executable, and the drive list for its form, its order and the
// presence of C:.
TEST(Win32AppIdentityTest, FindsItsFilesBesideTheExecutable) {
    wchar_t executable[MAX_PATH];
    GetModuleFileNameW(nullptr, executable, MAX_PATH);
    std::string folder = win32::Narrow(win32::FolderOfPath(executable));

    Win32AppIdentity app;
    EXPECT_EQ(app.ApplicationDirectory(), folder);
    EXPECT_EQ(app.ShortcutMakerPath(), folder + "\\lnkforge.exe");
    // The build folder is writable, so the data stay beside the program.
    EXPECT_EQ(app.DataDirectory(), folder);
}

TEST(Win32VolumesTest, ListsTheDriveRoots) {
    std::vector<std::string> roots = Win32Volumes().Roots();
    ASSERT_FALSE(roots.empty());
    for (const std::string& root : roots) {
        // A root such as "C:\" has three characters. The assertion ends the test on any other
        // length, before substr(1) could throw on an empty string.
        ASSERT_EQ(root.size(), 3u) << root;
        EXPECT_TRUE(root[0] >= 'A' && root[0] <= 'Z' && root.substr(1) == ":\\") << root;
    }
    EXPECT_TRUE(std::is_sorted(roots.begin(), roots.end()));
    EXPECT_NE(std::find(roots.begin(), roots.end(), "C:\\"), roots.end());
}

}  // namespace
}  // namespace tumblot::test
