// SPDX-License-Identifier: MIT
#include "engine/prefixes.h"

#include "text/folder_prefix.h"

namespace tumblot {

std::string TargetPrefix(const MainWindow& window, const PathStyle& paths) {
    return FolderWithSep(window.FolderNameText(), paths.Separator());
}

std::string DestinationPrefix(const MainWindow& window, const PathStyle& paths) {
    return FolderWithSep(window.ToFolderText(), paths.Separator());
}

std::string FileNamePart(const std::string& relativePath, const std::string& separator) {
    std::size_t last = relativePath.rfind(separator);
    return last == std::string::npos ? relativePath : relativePath.substr(last + separator.size());
}

std::string WithoutLeading(std::string_view text, std::string_view prefix, const PathStyle& paths) {
    std::optional<std::size_t> covered = paths.LeadingMatch(text, prefix);
    return std::string(covered ? text.substr(*covered) : text);
}

}  // namespace tumblot
