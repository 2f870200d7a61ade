// SPDX-License-Identifier: MIT
#include "platform/wildcard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumblot::test {
namespace {

// Runs MatchesWildcard over tables of name, pattern and expected result, then over long inputs
// that would show up a slow matcher. The tables go through ExpectCases, which reports a mismatch
// and carries on, so one run shows every wrong row. They cover plain stars and question marks,
// then dots and empty patterns, then letter case and characters beyond ASCII.
struct Case {
    const char* name;
    const char* pattern;
    bool matches;
};

void ExpectCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches)
            << '"' << c.name << "\" against \"" << c.pattern << '"';
    }
}

// The "mississippi" rows need a star that can be retried: "*sip*" starts to match at index 3,
// fails on "sis", and has to move on to the "sip" at index 6.
TEST(MatchesWildcard, StarAndQuestionMark) {
    ExpectCases({
        {"a.jpg", "*.jpg", true},
        {"a.jpeg", "*.jpg", false},
        {".jpg", "*.jpg", true},
        {"a.jpg.txt", "*.jpg", false},
        {"a.jpg", "*", true},
        {"", "*", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"abbc", "a?c", false},
        {"abc", "???", true},
        {"abcd", "???", false},
        {"ab", "???", false},
        {"abc", "a*b*c", true},
        {"aXbYc", "a*b*c", true},
        {"acb", "a*b*c", false},
        {"abc", "abc", true},
        {"abc", "abd", false},
        {"abcd", "abc", false},
        {"abc", "abc*", true},
        {"abc", "abc**", true},
        {"mississippi", "*sip*", true},
        {"mississippi", "m*iss*ppi", true},
        {"mississippi", "m*iss*ppx", false},
        {"a*b", "a*b", true},  // "*" in a name is just a character
    });
}

// A final ".*" also accepts a name that lacks the dot, so "a.*" takes "a". Just one such ending
// may be missing: "x.*.*" takes "x.y" but not "x". An empty pattern accepts any name.
TEST(MatchesWildcard, DotStarRules) {
    ExpectCases({
        {"a.txt", "*.*", true},
        {"README", "*.*", true},
        {".hidden", "*.*", true},
        {"a", "a.*", true},
        {"a.txt", "a.*", true},
        {"ab", "a.*", false},
        {"b", "a.*", false},
        {"anything", "", true},
        {"", "", true},
        {"x.tar.gz", "*.gz", true},
        {"x", "x.*.*", false},
        {"x.y", "x.*.*", true},
    });
}

TEST(MatchesWildcard, IgnoresLetterCaseBeyondAscii) {
    ExpectCases({
        {"Photo.JPG", "*.jpg", true},
        {"ÉTÉ.mp3", "été.*", true},
        {"МОСКВА.txt", "москва.TXT", true},
        {"ＡＢＣ.txt", "ａ?ｃ.*", true},
        {"ǄEMAL.flac", "ǆ*.FLAC", true},  // Latin Extended-B
        {"Մարտ.mp3", "մ*", true},         // Armenian
        {"𐐔𐐯.txt", "𐐼*.txt", true},       // Deseret, beyond the 16-bit code points
        {"日本語.txt", "??.txt", false},
        {"日本語.txt", "???.txt", true},  // "?" is one character, not one byte
        {"é", "?", true},
        {"\xFF\xFE", "??", true},  // invalid bytes count one each
        {"\xFF", "\xFE", false},
    });
}

TEST(MatchesWildcard, HostilePatternsStayFast) {
    // Exponential backtracking would take ages here; the single-backtrack matcher is
    // quadratic at worst.
    std::string name(4000, 'a');
    // No time is measured; a slow matcher would simply hang here. Only the missing "b" makes this
    // fail, as the next line shows by adding it.
    EXPECT_FALSE(MatchesWildcard(name, "*a*a*a*a*a*a*a*a*a*a*a*a*b"));
    EXPECT_TRUE(MatchesWildcard(name + "b", "*a*a*a*a*a*a*a*a*a*a*a*a*b"));
    EXPECT_FALSE(MatchesWildcard(name, std::string(200, '*') + "b"));
}

}  // namespace
}  // namespace tumblot::test
