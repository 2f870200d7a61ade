// SPDX-License-Identifier: MIT
#include "text/case_insensitive.h"

#include <gtest/gtest.h>

namespace tumblot::test {
namespace {

// Table-driven checks of comparing, finding and replacing UTF-8 text without regard to case.
// PairCase rows feed the comparison tests, which cover letters of many scripts, one sample per
// Unicode block, and bytes that are no valid UTF-8. The search and replace tests then rely on the
// same folding and pin down byte offsets, empty needles and the single left-to-right pass.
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
    // Each pair is tried in both orders, since a letter folded on one side alone would pass in one
    // order and fail in the other.
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(EqualsIgnoreCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

// One letter and its folded partner from every Unicode block that has case pairs, so a
// script left out of the folding table shows here.
TEST(EqualsIgnoreCase, FoldsALetterOfEveryBlockWithCasePairs) {
    // The block name serves the failure trace. The fields upper and lower give the two sides of a
    // folding, not strictly capital and small: U+13FB is a small Cherokee letter and U+13F3 its
    // capital.
    struct BlockCase {
        const char* block;
        const char* upper;
        const char* lower;
    };
    // Partners may lie in different blocks and differ in length. The Angstrom and Kelvin signs
    // take 3 bytes each, their partners 2 and 1, so 6 bytes must equal 3, and a shortcut that
    // compares byte lengths would break this row.
    const BlockCase cases[] = {
        {"Basic Latin", "N", "n"},
        {"Latin-1 Supplement", "\u00CE", "\u00EE"},
        {"Latin Extended-A", "\u0141", "\u0142"},
        {"Latin Extended-B", "\u01E4\u01F1\u0187", "\u01E5\u01F3\u0188"},
        {"Combining Diacritical Marks", "\u0345", "\u03B9"},
        {"Greek and Coptic", "\u03A7\u03F4", "\u03C7\u03B8"},
        {"Cyrillic", "\u047C", "\u047D"},
        {"Cyrillic Supplement", "\u0518", "\u0519"},
        {"Armenian", "\u0544", "\u0574"},
        {"Georgian", "\u10B4", "\u2D14"},
        {"Cherokee", "\u13FB", "\u13F3"},
        {"Cyrillic Extended-C", "\u1C84", "\u0442"},
        {"Georgian Extended", "\u1CA7", "\u10E7"},
        {"Latin Extended Additional", "\u1E7C\u1E9E", "\u1E7D\u00DF"},
        {"Greek Extended", "\u1F88", "\u1F80"},
        {"Letterlike Symbols", "\u212B\u212A", "\u00E5k"},
        {"Number Forms", "\u2168", "\u2178"},
        {"Enclosed Alphanumerics", "\u24C3", "\u24DD"},
        {"Glagolitic", "\u2C18", "\u2C48"},
        {"Latin Extended-C", "\u2C6D", "\u0251"},
        {"Coptic", "\u2CB4", "\u2CB5"},
        {"Cyrillic Extended-B", "\uA664", "\uA665"},
        {"Latin Extended-D", "\uA782", "\uA783"},
        {"Cherokee Supplement", "\u13C8", "\uAB98"},
        {"Halfwidth and Fullwidth Forms", "\uFF2E", "\uFF4E"},
        {"Deseret", "\U00010414", "\U0001043C"},
        {"Osage", "\U000104C2", "\U000104EA"},
        {"Vithkuqi", "\U00010582", "\U000105A9"},
        {"Old Hungarian", "\U00010C99", "\U00010CD9"},
        {"Warang Citi", "\U000118B0", "\U000118D0"},
        {"Medefaidrin", "\U00016E50", "\U00016E70"},
        {"Adlam", "\U0001E911", "\U0001E933"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        EXPECT_TRUE(EqualsIgnoreCase(c.upper, c.lower)) << c.upper << " / " << c.lower;
        EXPECT_TRUE(EqualsIgnoreCase(c.lower, c.upper)) << c.lower << " / " << c.upper;
        const std::string name = std::string("01 ") + c.upper + ".mp3";
        // "01 " is three bytes, so the letter starts at offset 3 however many bytes it takes
        // itself.
        EXPECT_EQ(FindIgnoreCase(name, c.lower), 3u) << name;
    }
    // Neighbours of other letters stay apart; the dotted and dotless i have no simple
    // folding to ASCII i.
    const PairCase apart[] = {
        {"\u01E4", "\u01E7", false},
        {"\u0544", "\u0575", false},
        {"\U00010414", "\U0001043D", false},
        {"\u0130", "i", false},
        {"\u0131", "i", false},
        {"\u2168", "IX", false},
    };
    // The loop expects false for every row and does not read the third field.
    for (const auto& c : apart) EXPECT_FALSE(EqualsIgnoreCase(c.a, c.b)) << c.a << " / " << c.b;
}

TEST(EqualsIgnoreCase, InvalidBytesCompareAsThemselves) {
    // Decoded without a check, C1 81 would give 1 * 64 + 1 = 65, the letter A, and C1 A1 the
    // letter a. Such bytes have to stay raw, so these rows expect no match, while valid letters
    // beside a broken byte still fold.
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
    // An empty needle counts as a match of length zero, so the result must tell "matched nothing"
    // from "no match"; a bare length would fail here.
    EXPECT_TRUE(MatchLengthAt("abc", 0, ""));
    EXPECT_TRUE(MatchLengthAt("ÄPFEL", 0, "äp"));
    EXPECT_FALSE(MatchLengthAt("ab", 0, "abc"));
    // The needle does occur at offset 1, but the function looks at the given position and does not
    // search on.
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
    // In "ÉTÉ été" the first word takes 2 + 1 + 2 bytes and the blank one, so the second starts at
    // 6; starting at 2 skips the first. In the Cyrillic row 6 letters of 2 bytes and the slash
    // give 13, and the search starts inside a letter. An empty needle is found at the start
    // offset, even at the very end, while a start past the end finds nothing.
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
    // Three backslashes become two: the first pair turns into one, the third is left over, and the
    // result is not scanned again. An empty search text leaves the input as it is, since it would
    // match at every position.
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
