// SPDX-License-Identifier: MIT
#include "engine/passed_over.h"

#include "app/text_catalogue.h"

namespace tumblot {

// Each add inserts into a set, and only a path new to that set reaches Remember, which keeps the
// first one across both sets; Message takes its counts from the set sizes.
void PassedOver::AddFolder(const std::string& path, const std::string& reason) {
    if (folders_.insert(path).second) Remember(path, reason);
}

void PassedOver::AddFile(const std::string& path, const std::string& reason) {
    if (files_.insert(path).second) Remember(path, reason);
}

void PassedOver::AddUnwritable(const std::string& path, const std::string& reason) {
    // Set even when the path is already known; one such file switches the whole message to the
    // other text.
    unwritable_ = true;
    AddFile(path, reason);
}

bool PassedOver::Empty() const { return folders_.empty() && files_.empty(); }

std::string PassedOver::Message() const {
    std::string message =
        Tr(unwritable_ ? texts::kPassedOverUnwritable : texts::kPassedOver,
           {std::to_string(folders_.size()), std::to_string(files_.size()), firstPath_});
    if (!firstReason_.empty()) message += "\n" + firstReason_;
    return message;
}

void PassedOver::Remember(const std::string& path, const std::string& reason) {
    // An empty firstPath_ means nothing is remembered yet.
    if (!firstPath_.empty()) return;
    firstPath_ = path;
    firstReason_ = reason;
}

}  // namespace tumblot
