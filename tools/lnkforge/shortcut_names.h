// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tumblot {

// The shortcut maker never overwrites: a shortcut takes the first free name of
// NumberedName(name, 1), NumberedName(name, 2), ... up to kMaxShortcutNumber.
inline constexpr int kMaxShortcutNumber = 9999;

// The number-th name for a file: the name itself for 1, otherwise the name with " (n)"
// before its extension ("a.jpg" -> "a (2).jpg"). A leading dot starts no extension
// (".profile" -> ".profile (2)"). A name longer than maxBytes loses the end of its stem,
// at a UTF-8 character boundary, so that the number and the extension still fit: a
// shortened name is still recognisable, opens as its type, and no link is left out. ""
// when not even one character of the stem fits.
std::string NumberedName(std::string_view fileName, int number,
                         std::size_t maxBytes = std::string_view::npos);

// The text after the last of the separators in a path; the whole path when it holds none.
std::string_view FileNamePart(std::string_view path, std::string_view separators);

// The paths of a path list: one a line, lines ending in LF or CR LF; empty lines skipped.
std::vector<std::string> PathListLines(std::string_view contents);

}  // namespace tumblot
