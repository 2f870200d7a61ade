// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tumblot {

// Every comparison, search and replacement on names, paths and captions ignores letter
// case. Texts are UTF-8; every letter beyond ASCII that Unicode's simple case folding
// maps folds too (one code point to one, no normalisation). Bytes that are not valid
// UTF-8 compare as themselves.

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Byte offset of the first occurrence of needle in text at or after byte offset from,
// or std::string_view::npos. An empty needle is found at from.
std::size_t FindIgnoreCase(std::string_view text, std::string_view needle, std::size_t from = 0);

// Replaces every non-overlapping occurrence, scanning left to right.
std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view what,
                                 std::string_view with);

// The building blocks of the functions above, for matchers that walk texts themselves
// (the wildcard matcher). A character is one UTF-8 code point, or one byte that does not
// begin a well-formed sequence; value is its case-folded form, length its size in bytes.
struct FoldedCharacter {
    char32_t value;
    std::size_t length;
};

// The character starting at byte offset pos (pos < text.size()).
FoldedCharacter FoldedCharacterAt(std::string_view text, std::size_t pos);

// Whether the character is a single byte that does not begin a well-formed UTF-8
// sequence (its value lies beyond every code point).
bool IsRawByte(const FoldedCharacter& character);

// When needle matches text at byte offset pos, the number of bytes of text it covers.
std::optional<std::size_t> MatchLengthAt(std::string_view text, std::size_t pos,
                                         std::string_view needle);

}  // namespace tumblot
