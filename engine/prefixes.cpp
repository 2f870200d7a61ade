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

const std::string& FolderPrefixes::Target() const {
    if (!inDraw_ || !target_) target_ = TargetPrefix(window_, paths_);
    return *target_;
}

const std::string& FolderPrefixes::Destination() const {
    if (!inDraw_ || !destination_) destination_ = DestinationPrefix(window_, paths_);
    return *destination_;
}

void FolderPrefixes::BeginDraw() {
    inDraw_ = true;
    target_.reset();
    destination_.reset();
}

void FolderPrefixes::EndDraws() { inDraw_ = false; }

std::string FileNamePart(const std::string& relativePath, const std::string& separator) {
    std::size_t last = relativePath.rfind(separator);
    return last == std::string::npos ? relativePath : relativePath.substr(last + separator.size());
}

std::string WithoutLeading(std::string_view text, std::string_view prefix, const PathStyle& paths) {
    std::optional<std::size_t> covered = paths.LeadingMatch(text, prefix);
    return std::string(covered ? text.substr(*covered) : text);
}

}  // namespace tumblot
