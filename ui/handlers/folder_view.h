// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/directory_listing.h"
#include "platform/file_operations.h"
#include "platform/path_style.h"

namespace tumblot {

// What the directory list shows of one folder: the folder and its ancestors as full paths,
// the root first and the folder itself last, in the list's own form (no trailing separator
// but on a root), and the names of the folder's subfolders, sorted ignoring case.
struct FolderView {
    std::vector<std::string> chain;
    std::vector<std::string> subfolders;
};

// The view of the folder a text names, or nothing when it names no folder that can be
// shown: an empty or relative text, a missing path, a file, a folder that cannot be listed.
// "." and ".." in the text are resolved, and doubled or trailing separators dropped (on
// Windows style "/" separates too). The subfolders come from the directory listing of the
// folder with the subfolder attribute set, so they follow its rules: hidden folders, links
// to folders and names the line-based files cannot hold are not among them.
std::optional<FolderView> ViewFolder(const std::string& text, DirectoryListing& listing,
                                     FileOperations& files, const PathStyle& paths);

}  // namespace tumblot
