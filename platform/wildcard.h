// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace tumblot {

// Whether a file name matches a listing's name pattern, ignoring letter case: "*" stands
// for any run of characters, "?" for exactly one character (one UTF-8 code point). As on
// the Windows listing, "*.*" matches every name, a pattern ending in ".*" also matches
// the name without that extension ("a.*" matches "a"), and an empty pattern matches every
// name. Time grows with the product of the two lengths at worst, never exponentially.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace tumblot
