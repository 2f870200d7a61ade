// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace tumblot {

// Turns a folder text into a path prefix: appends the separator, then replaces every
// doubled separator by a single one. "C:\music" and "C:\music\" both give "C:\music\".
std::string FolderWithSep(std::string_view folder, std::string_view separator);

}  // namespace tumblot
