// SPDX-License-Identifier: MIT
#include "platform/wildcard.h"

#include "text/case_insensitive.h"

namespace tumblot {
namespace {

// Matching with one backtrack point, the last "*" seen: a later "*" can absorb whatever
// an earlier one could, so going back further never finds a match the last one misses.
bool MatchesStarsAndQuestionMarks(std::string_view name, std::string_view pattern) {
    constexpr auto kNone = std::string_view::npos;
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t afterStar = kNone;
    std::size_t nameAtStar = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            afterStar = ++p;
            nameAtStar = n;
            continue;
        }
        if (p < pattern.size()) {
            FoldedCharacter nameCharacter = FoldedCharacterAt(name, n);
            FoldedCharacter patternCharacter = FoldedCharacterAt(pattern, p);
            if (pattern[p] == '?' || nameCharacter.value == patternCharacter.value) {
                n += nameCharacter.length;
                p += patternCharacter.length;
                continue;
            }
        }
        if (afterStar == kNone) return false;
        nameAtStar += FoldedCharacterAt(name, nameAtStar).length;
        n = nameAtStar;
        p = afterStar;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return true;
    if (MatchesStarsAndQuestionMarks(name, pattern)) return true;
    // The extension part ".*" may also be absent: "a.*" matches "a", "*.*" every name.
    if (pattern.ends_with(".*")) {
        return MatchesStarsAndQuestionMarks(name, pattern.substr(0, pattern.size() - 2));
    }
    return false;
}

}  // namespace tumblot
