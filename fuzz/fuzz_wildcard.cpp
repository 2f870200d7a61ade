// SPDX-License-Identifier: MIT
// The wildcard matcher on an arbitrary name and pattern.
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/wildcard.h"
#include "text/case_insensitive.h"

namespace {

using tumblot::MatchesWildcard;
using tumblot::fuzz::Check;

// The name with the letter case of its ASCII letters flipped where the mask says so.
std::string FlipAsciiCase(std::string name, std::uint8_t mask) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        char& c = name[i];
        bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // Bit i % 8 of the mask decides for character i, so the ninth character reuses bit 0.
        // Flipping 0x20 turns 'A' (0x41) into 'a' (0x61) and back; the letter test keeps '['
        // (0x5B) from becoming '{' (0x7B).
        if (isLetter && (mask >> (i % 8) & 1)) c = static_cast<char>(c ^ 0x20);
    }
    return name;
}

bool HasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tumblot::fuzz::Fields fields(data, size);
    std::string name = fields.Next();
    std::string pattern = fields.Next();
    std::uint8_t mask = fields.NextByte();

    Check(MatchesWildcard(name, "*"), "\"*\" matches every name", name);
    Check(MatchesWildcard(name, "*.*"), "\"*.*\" matches every name", name);
    Check(MatchesWildcard(name, ""), "an empty pattern matches every name", name);
    bool matches = MatchesWildcard(name, pattern);
    // The name serves as the pattern here, so one holding * or ? is left out: it would no longer
    // be a literal.
    if (!HasWildcard(name)) {
        Check(MatchesWildcard(FlipAsciiCase(name, mask), name),
              "a literal name matches itself in any letter case", name);
    }
    // The empty pattern is left out because it matches every name, while comparing it with a name
    // such as "a" gives false.
    if (!pattern.empty() && !HasWildcard(pattern)) {
        Check(matches == tumblot::EqualsIgnoreCase(name, pattern),
              "a pattern without wildcards is a case-insensitive comparison", pattern);
    }
    // A second star may stand for no characters, so both patterns must agree: with "b", "*b" and
    // "**b" both accept "ab".
    if (!HasWildcard(pattern)) {
        Check(MatchesWildcard(name, "*" + pattern) == MatchesWildcard(name, "**" + pattern),
              "a star and a literal match as the full matcher says", pattern);
    }
    // A star in front can only add matches.
    Check(!matches || MatchesWildcard(name, "*" + pattern), "\"*\" + pattern keeps the match",
          pattern);
    return 0;
}
