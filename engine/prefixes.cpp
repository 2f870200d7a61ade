// SPDX-License-Identifier: MIT
#include "engine/prefixes.h"

#include "platform/paths.h"

namespace tumblot {

std::string TargetPrefix(const MainWindow& window, const PathStyle& paths) {
    return FolderWithSep(window.FolderNameText(), paths.Separator());
}

std::string DestinationPrefix(const MainWindow& window, const PathStyle& paths) {
    return FolderWithSep(window.ToFolderText(), paths.Separator());
}

}  // namespace tumblot
