// SPDX-License-Identifier: MIT
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <string>

namespace tumblot::test {
namespace {

// Pins down the string rules for folder prefixes and path splitting, with the separator passed in
// so that one set of functions serves both Windows and POSIX paths. Each function is tested alone
// on literal paths, with no file system involved.
TEST(FolderWithSep, AppendsTheSeparatorAndCollapsesDoubledOnes) {
    struct Case {
        const char* folder;
        const char* separator;
        const char* prefix;
    };
    // An empty folder becomes the bare separator. In the last case the pass turns the first two of
    // three backslashes into one and moves on, so the third stays and two remain.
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

TEST(Paths, SplitAtTheLastSeparator) {
    struct Case {
        const char* path;
        const char* separator;
        const char* folder;
        const char* name;
    };
    // The separator stays with the folder, so folder plus name always gives the path back; either
    // part may be empty.
    const Case cases[] = {
        {"C:\\pics\\*.jpg", "\\", "C:\\pics\\", "*.jpg"},
        {"/music/live/a.mp3", "/", "/music/live/", "a.mp3"},
        {"/music/", "/", "/music/", ""},
        {"bare.txt", "/", "", "bare.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderPart(c.path, c.separator), c.folder) << c.path;
        EXPECT_EQ(FileNamePart(c.path, c.separator), c.name) << c.path;
    }
}

TEST(Paths, ParentPrefixLengthEndsAtTheParentsSeparator) {
    EXPECT_EQ(ParentPrefixLength("C:\\a\\b\\", "\\"), std::string("C:\\a\\").size());
    EXPECT_EQ(ParentPrefixLength("C:\\a\\", "\\"), std::string("C:\\").size());
    EXPECT_EQ(ParentPrefixLength("/a/b/", "/"), std::string("/a/").size());
    EXPECT_EQ(ParentPrefixLength("/a/", "/"), std::string("/").size());
}

}  // namespace
}  // namespace tumblot::test
