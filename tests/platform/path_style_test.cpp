// SPDX-License-Identifier: MIT
#include "platform/path_style.h"

#include <gtest/gtest.h>

#include <optional>

namespace tumblot::test {
namespace {

struct LeadingCase {
    const char* path;
    const char* prefix;
    std::optional<std::size_t> windows;
    std::optional<std::size_t> posix;
};

TEST(PathStyle, LeadingMatchIgnoresLetterCaseOnlyOnWindows) {
    const LeadingCase cases[] = {
        {"/x/Music/sub/", "/x/Music/", 9, 9},
        {"/x/Music/sub/", "/x/music/", 9, std::nullopt},
        {"C:\\MUSIC\\a.mp3", "c:\\music\\", 9, std::nullopt},
        // Folded letters of other scripts, and a fold that changes the length in bytes
        // (long s, two bytes, is s).
        {"/Été/Москва/", "/été/москва/", 20, std::nullopt},
        {"/\xC5\xBF/x", "/S/", 4, std::nullopt},
        // Only a leading occurrence counts.
        {"/y/x/", "/x/", std::nullopt, std::nullopt},
        {"/x", "/x/", std::nullopt, std::nullopt},
        {"/x/", "", 0, 0},
    };
    const WindowsPathStyle windows;
    const PosixPathStyle posix;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " / " + c.prefix);
        EXPECT_EQ(windows.LeadingMatch(c.path, c.prefix), c.windows);
        EXPECT_EQ(posix.LeadingMatch(c.path, c.prefix), c.posix);
    }
}

TEST(PathStyle, SameDriveComparesLikeTheStyleComparesPaths) {
    const WindowsPathStyle windows;
    const PosixPathStyle posix;
    EXPECT_TRUE(windows.SameDrive("C:\\music", "c:\\out"));
    EXPECT_FALSE(windows.SameDrive("C:\\music", "D:\\out"));
    EXPECT_TRUE(posix.SameDrive("/x/Music", "/x/music/out"));
    // Texts that are not absolute share a drive only when their first three characters
    // are the same, letter case included.
    EXPECT_TRUE(posix.SameDrive("abc/x", "abc/y"));
    EXPECT_FALSE(posix.SameDrive("abc/x", "ABC/x"));
}

TEST(PathStyle, OnlyPosixNamesAreBytes) {
    EXPECT_FALSE(WindowsPathStyle().NamesAreBytes());
    EXPECT_TRUE(PosixPathStyle().NamesAreBytes());
}

}  // namespace
}  // namespace tumblot::test
