// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/path_style.h"

namespace tumblot {

// Path texts put together and taken apart: prefixes, separators, drives and parents. The
// functions given a separator work on the text alone; those given a path style compare
// as the style does.

// Turns a folder text into a path prefix: appends the separator, then replaces every
// doubled separator by a single one. "C:\music" and "C:\music\" both give "C:\music\".
std::string FolderWithSep(std::string_view folder, std::string_view separator);

// A folder followed by one separator: where its entries' names are joined on.
std::string FolderPrefix(const std::string& folder, const PathStyle& paths);

// The folder part of a path: the text up to and including its last separator, empty when
// it holds none ("C:\pics\*.jpg" gives "C:\pics\").
std::string FolderPart(std::string_view path, std::string_view separator);

// The file name part of a relative path: the text after its last separator, the whole
// path when it holds none.
std::string FileNamePart(const std::string& relativePath, const std::string& separator);

// The length of the prefix of the folder that holds the last folder of a folder prefix
// ("C:\a\b\" gives the length of "C:\a\").
std::size_t ParentPrefixLength(std::string_view prefix, std::string_view separator);

// The text with a leading occurrence of prefix removed; unchanged when it does not start
// with prefix. Only a leading occurrence counts: on POSIX paths a folder prefix such as
// "/a/" can also stand further inside a path ("/a/x/a/b/").
std::string WithoutLeading(std::string_view text, std::string_view prefix, const PathStyle& paths);

// The path with each separator replaced by "/", as links are written.
std::string WithSlashes(std::string_view path, std::string_view separator);

// Whether a text begins with a drive letter and a colon ("C:", "D:\music").
bool BeginsWithDriveLetter(std::string_view text);

// The length of a file name's part before its first dot, when that part is one of Windows'
// device names (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any letter case), which
// no file on FAT, exFAT or NTFS can take whatever its extension ("con.mp3" gives 3); none
// for any other name.
std::optional<std::size_t> DeviceNameLength(std::string_view name);

}  // namespace tumblot
