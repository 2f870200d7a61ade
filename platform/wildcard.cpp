// SPDX-License-Identifier: MIT
#include "platform/wildcard.h"

#include <optional>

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

bool IsAsciiText(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The common "*.jpg": a star, then ASCII characters and no wildcard. When the name's last
// bytes are ASCII too they are its last characters, and the only ones the literal can
// match (a character folds to one character); otherwise no answer, and the full matcher
// decides. A count matches every name of the tree, so this is worth its lines.
std::optional<bool> MatchesStarAndAsciiLiteral(std::string_view name, std::string_view pattern) {
    if (!pattern.starts_with('*')) return std::nullopt;
    std::string_view literal = pattern.substr(1);
    if (literal.find_first_of("*?") != std::string_view::npos || !IsAsciiText(literal))
        return std::nullopt;
    // Fewer bytes than the literal are fewer characters than it has.
    if (name.size() < literal.size()) return false;
    std::string_view tail = name.substr(name.size() - literal.size());
    if (!IsAsciiText(tail)) return std::nullopt;
    return EqualsIgnoreCase(tail, literal);
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (std::optional<bool> matches = MatchesStarAndAsciiLiteral(name, pattern)) return *matches;
    return MatchesStarsAndQuestionMarks(name, pattern);
}

}  // namespace

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return true;
    if (MatchesPattern(name, pattern)) return true;
    // The extension part ".*" may also be absent: "a.*" matches "a", "*.*" every name.
    if (pattern.ends_with(".*")) {
        return MatchesPattern(name, pattern.substr(0, pattern.size() - 2));
    }
    return false;
}

}  // namespace tumblot
