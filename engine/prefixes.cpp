// SPDX-License-Identifier: MIT
#include "engine/prefixes.h"

#include <utility>

#include "platform/paths.h"

namespace tumblot {

// Turns the folder boxes' texts into prefixes, directly or through a cache that a draw freezes:
// BeginDraw clears both read flags, the first use reads the box, and later uses in that draw
// return the stored prefix.
std::string TargetPrefix(const MainWindow& window, const PathStyle& paths) {
    return FolderWithSep(window.FolderNameText(), paths.Separator());
}

std::string DestinationPrefix(const MainWindow& window, const PathStyle& paths) {
    return FolderWithSep(window.ToFolderText(), paths.Separator());
}

const std::string& FormedPrefix::From(std::string text, std::string_view separator) {
    // text_ starts without a value, which differs from any string, so the first call forms the
    // prefix even for an empty text.
    if (text_ != text) {
        prefix_ = FolderWithSep(text, separator);
        text_ = std::move(text);
    }
    return prefix_;
}

const std::string& FolderPrefixes::Target() const {
    if (inDraw_ && targetRead_) return target_.Last();
    // Outside a draw this stores false, so the box is read at each use.
    targetRead_ = inDraw_;
    return target_.From(window_.FolderNameText(), paths_.Separator());
}

const std::string& FolderPrefixes::Destination() const {
    if (inDraw_ && destinationRead_) return destination_.Last();
    destinationRead_ = inDraw_;
    return destination_.From(window_.ToFolderText(), paths_.Separator());
}

void FolderPrefixes::BeginDraw() {
    inDraw_ = true;
    targetRead_ = false;
    destinationRead_ = false;
}

void FolderPrefixes::EndDraws() { inDraw_ = false; }

}  // namespace tumblot
