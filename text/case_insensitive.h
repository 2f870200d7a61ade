#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tumblot {

// Every comparison, search and replacement on names, paths and captions ignores letter
// case. Texts are UTF-8; letters beyond ASCII (accented Latin, Greek, Cyrillic, full-width
// Latin) fold too. Bytes that are not valid UTF-8 compare as themselves.

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Byte offset of the first occurrence of needle in text at or after byte offset from,
// or std::string_view::npos. An empty needle is found at from.
std::size_t FindIgnoreCase(std::string_view text, std::string_view needle, std::size_t from = 0);

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

// Replaces every non-overlapping occurrence, scanning left to right.
std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view what,
                                 std::string_view with);

}  // namespace tumblot
