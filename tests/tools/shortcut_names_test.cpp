// SPDX-License-Identifier: MIT
#include "tools/lnkforge/shortcut_names.h"

#include <gtest/gtest.h>

namespace tumblot::test {
namespace {

// The extension starts at the last dot, so archive.tar.gz becomes archive.tar (2).gz. A dot at the
// very start opens no extension: .profile takes its number at the end, while .x.conf splits at its
// second dot. Number 1 leaves the name as it is.
TEST(ShortcutNames, NumberGoesBeforeTheExtension) {
    struct Case {
        std::string name;
        int number;
        std::string expected;
    };
    const Case cases[] = {
        {"a.jpg", 1, "a.jpg"},
        {"a.jpg", 2, "a (2).jpg"},
        {"a.jpg", 13, "a (13).jpg"},
        {"archive.tar.gz", 2, "archive.tar (2).gz"},
        {"noext", 3, "noext (3)"},
        {".profile", 2, ".profile (2)"},
        {".x.conf", 2, ".x (2).conf"},
        {"写真.JPG", 2, "写真 (2).JPG"},
        {"a.jpg.lnk", 2, "a.jpg (2).lnk"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberedName(c.name, c.number), c.expected) << c.name << " " << c.number;
}

TEST(ShortcutNames, ANameTooLongForTheNumberLosesTheEndOfItsStem) {
    struct Case {
        std::string name;
        int number;
        std::size_t maxBytes;
        std::string expected;
    };
    const std::string a = "あ";  // three bytes
    // The number and the extension are kept whole, and the stem gets what is left. Of 10 bytes, "
    // (2)" and ".txt" take 8, so two bytes of abcdef remain. Of 13 bytes five remain, enough for
    // one three-byte character but not two; 17 leaves nine, enough for three.
    const Case cases[] = {
        {"abcdef.txt", 1, 10, "abcdef.txt"},
        {"abcdef.txt", 2, 10, "ab (2).txt"},
        {"abcdef.txt", 2, 14, "abcdef (2).txt"},
        {"abcdef.txt", 2, 13, "abcde (2).txt"},
        {".profile", 2, 10, ".profi (2)"},
        // Never inside a character.
        {a + a + a + ".txt", 2, 13, a + " (2).txt"},
        {a + a + a + ".txt", 2, 16, a + a + " (2).txt"},
        {a + a + a + ".txt", 2, 17, a + a + a + " (2).txt"},
        // Not one byte of the stem fits: no name.
        {"abcdef.txt", 2, 8, ""},
        {"abcdef.txt", 2, 7, ""},
        {a + ".txt", 2, 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberedName(c.name, c.number, c.maxBytes), c.expected)
            << c.name << " " << c.number << " " << c.maxBytes;
}

TEST(ShortcutNames, FileNamePartFollowsTheLastSeparator) {
    EXPECT_EQ(FileNamePart("/music/live/a.mp3", "/"), "a.mp3");
    // Each character of the second argument is a separator by itself; the pair never occurs
    // together in this path.
    EXPECT_EQ(FileNamePart("C:\\pics\\98\\x.jpg", "\\/"), "x.jpg");
    EXPECT_EQ(FileNamePart("bare.txt", "/"), "bare.txt");
    EXPECT_EQ(FileNamePart("/music/", "/"), "");
}

TEST(ShortcutNames, PathListHasOnePathALine) {
    // CR LF and a bare LF both end a line, and blank lines are dropped.
    EXPECT_EQ(PathListLines("/a/x.jpg\r\n/b/y.jpg\n\r\n/c/z z.jpg"),
              (std::vector<std::string>{"/a/x.jpg", "/b/y.jpg", "/c/z z.jpg"}));
    EXPECT_TRUE(PathListLines("").empty());
    EXPECT_TRUE(PathListLines("\r\n\n").empty());
}

}  // namespace
}  // namespace tumblot::test
