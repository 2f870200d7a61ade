// SPDX-License-Identifier: MIT
#include "text/folder_prefix.h"

#include "text/case_insensitive.h"

namespace tumblot {

// Joins first and collapses afterwards, so a folder that already ends in the separator needs no
// case of its own; an empty separator leaves the folder unchanged.
std::string FolderWithSep(std::string_view folder, std::string_view separator) {
    std::string withSeparator(folder);
    withSeparator.append(separator);
    std::string doubled(separator);
    doubled.append(separator);
    return ReplaceAllIgnoreCase(withSeparator, doubled, separator);
}

}  // namespace tumblot
