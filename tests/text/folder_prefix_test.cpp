// SPDX-License-Identifier: MIT
#include "text/folder_prefix.h"

#include <gtest/gtest.h>

namespace tumblot::test {
namespace {

// Checks that a folder path becomes a prefix ending in one separator, for both the backslash and
// the slash.
TEST(FolderWithSep, AppendsTheSeparatorAndCollapsesDoubledOnes) {
    struct Case {
        const char* folder;
        const char* separator;
        const char* prefix;
    };
    // An empty folder gives the separator alone. Of three separators in a row the first two become
    // one and the third stays, which leaves two.
    const Case cases[] = {
        {"C:\\music", "\\", "C:\\music\\"},
        {"C:\\music\\", "\\", "C:\\music\\"},
        {"C:\\\\music", "\\", "C:\\music\\"},
        {"C:\\", "\\", "C:\\"},
        {"", "\\", "\\"},
        {"/home/me/music", "/", "/home/me/music/"},
        {"/home/me/music/", "/", "/home/me/music/"},
        {"/", "/", "/"},
        {"//srv//share", "/", "/srv/share/"},
        // One left-to-right pass, as the prefix rule has always worked.
        {"C:\\\\\\music", "\\", "C:\\\\music\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderWithSep(c.folder, c.separator), c.prefix) << c.folder;
    }
}

}  // namespace
}  // namespace tumblot::test
