// SPDX-License-Identifier: MIT
#include "engine/prefixes.h"

#include "platform/paths.h"

namespace tumblot {

// Folder box texts become prefixes through FolderWithSep, and FolderPrefixes keeps the results for
// the length of a draw.
std::string TargetPrefix(const MainWindow& window, const PathStyle& paths) {
    return FolderWithSep(window.FolderNameText(), paths.Separator());
}

std::string DestinationPrefix(const MainWindow& window, const PathStyle& paths) {
    return FolderWithSep(window.ToFolderText(), paths.Separator());
}

const std::string& FolderPrefixes::Target() const {
    // Outside a draw this reassigns on each call.
    if (!inDraw_ || !target_) target_ = TargetPrefix(window_, paths_);
    return *target_;
}

const std::string& FolderPrefixes::Destination() const {
    if (!inDraw_ || !destination_) destination_ = DestinationPrefix(window_, paths_);
    return *destination_;
}

void FolderPrefixes::BeginDraw() {
    inDraw_ = true;
    // Without this reset, the previous draw's prefix would hide a later edit.
    target_.reset();
    destination_.reset();
}

// The stored values can stay, since the next use overwrites them.
void FolderPrefixes::EndDraws() { inDraw_ = false; }

}  // namespace tumblot
