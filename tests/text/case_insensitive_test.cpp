// SPDX-License-Identifier: MIT
#include "text/case_insensitive.h"

#include <gtest/gtest.h>

namespace tumblot::test {
namespace {

struct PairCase {
    const char* a;
    const char* b;
    bool equal;
};

TEST(EqualsIgnoreCase, FoldsLettersOfEveryScriptNamesUse) {
    const PairCase cases[] = {
        {"", "", true},
        {"Music", "mUSIC", true},
        {"C:\\Music\\", "c:\\music\\", true},
        {"a", "b", false},
        {"a", "ab", false},
        {"ab", "a", false},
        {"@", "`", false},  // the bytes around A..Z do not fold
        {"[", "{", false},
        {"ÀÉÎÕÜÇÑ", "àéîõüçñ", true},
        {"Þ", "þ", true},
        {"×", "÷", false},  // the two signs in the accented run are no letters
        {"Ÿ", "ÿ", true},
        {"ŁÓDŹ", "łódź", true},
        {"ĀĒĪŌŪ", "āēīōū", true},
        {"ĹĽŃŇ", "ĺľńň", true},
        {"ŒŠŽ", "œšž", true},
        {"ΑΘΩ", "αθω", true},
        {"ΆΈΉΊΌΎΏ", "άέήίόύώ", true},
        {"ΟΔΥΣΣΕΥΣ", "οδυσσευς", true},  // final sigma
        {"МОСКВА", "москва", true},
        {"ЁЖИК", "ёжик", true},
        {"ЂЉЊЋЏ", "ђљњћџ", true},
        {"ѢѲ", "ѣѳ", true},
        {"ҐҚӘ", "ґқә", true},
        {"ＡＢＣＺ", "ａｂｃｚ", true},
        {"ＡＢＣ", "abc", false},  // full-width and ASCII letters stay apart
        {"日本語", "日本語", true},
        {"日本語", "日本人", false},
        {"e\xCC\x81", "é", false},  // no normalisation: decomposed and composed differ
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(EqualsIgnoreCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

TEST(EqualsIgnoreCase, InvalidBytesCompareAsThemselves) {
    const PairCase cases[] = {
        {"\xFF", "\xFF", true},
        {"\xFF", "\xFE", false},
        {"A\xC3", "a\xC3", true},     // a lead byte cut off at the end
        {"\xC3", "\xC3\xA0", false},  // ... is not the letter it would begin
        {"\xC3\x80", "\xC3\xA0", true},
        {"\xC1\x81", "a", false},  // overlong form of "A"
        {"\xC1\x81", "\xC1\xA1", false},
        {"\xED\xA0\x80", "\xED\xA0\x80", true},          // a surrogate, kept as three raw bytes
        {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80", true},  // beyond U+10FFFF
        {"\x80x", "\x80X", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    }
}

TEST(MatchLengthAt, MatchesLeadingTextOnly) {
    EXPECT_TRUE(MatchLengthAt("C:\\Music\\rock", 0, "c:\\MUSIC\\"));
    EXPECT_TRUE(MatchLengthAt("abc", 0, ""));
    EXPECT_TRUE(MatchLengthAt("ÄPFEL", 0, "äp"));
    EXPECT_FALSE(MatchLengthAt("ab", 0, "abc"));
    EXPECT_FALSE(MatchLengthAt("xab", 0, "ab"));
}

TEST(FindIgnoreCase, GivesTheByteOffsetOfTheFirstOccurrence) {
    struct Case {
        const char* text;
        const char* needle;
        std::size_t from;
        std::size_t found;
    };
    constexpr auto npos = std::string_view::npos;
    const Case cases[] = {
        {"C:\\music\\rock\\", "MUSIC", 0, 3},
        {"abcabc", "BC", 2, 4},
        {"abc", "", 0, 0},
        {"abc", "", 3, 3},
        {"abc", "x", 0, npos},
        {"abc", "a", 4, npos},
        {"", "a", 0, npos},
        {"ÉTÉ été", "ÉTÉ", 2, 6},  // offsets count bytes
        {"Москва/МОСКВА", "москва", 1, 13},
        {"ab", "abc", 0, npos},
        {"\xFFZ", "z", 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindIgnoreCase(c.text, c.needle, c.from), c.found)
            << c.text << " / " << c.needle << " from " << c.from;
    }
}

TEST(ReplaceAllIgnoreCase, ReplacesEveryNonOverlappingOccurrence) {
    struct Case {
        const char* text;
        const char* what;
        const char* with;
        const char* result;
    };
    const Case cases[] = {
        {"C:\\\\music\\\\", "\\\\", "\\", "C:\\music\\"},
        {"\\\\\\", "\\\\", "\\", "\\\\"},  // left to right, one pass
        {"aAaA", "aa", "b", "bb"},
        {"abc", "", "x", "abc"},
        {"abc", "b", "", "ac"},
        {"Über über", "ÜBER", "x", "x x"},
        {"no match", "zz", "y", "no match"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceAllIgnoreCase(c.text, c.what, c.with), c.result) << c.text;
    }
}

}  // namespace
}  // namespace tumblot::test
