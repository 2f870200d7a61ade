// SPDX-License-Identifier: MIT
#include "engine/taken_names.h"

#include <cstdint>

namespace tumblot {
namespace {

// The reading of a folder's time tells nothing of its file system's granularity: the
// coarsest any file system here has (FAT's, a network's) is assumed.
constexpr std::int64_t kAssumedGranularity = 2'000'000'000;

bool Vouches(const std::optional<FolderTime>& before, const std::optional<FolderTime>& now) {
    return before && now && now->modified == before->modified &&
           before->modified + kAssumedGranularity < before->readAt;
}

}  // namespace

bool TakenNames::Known(const std::string& prefix, const std::string& name) {
    if (reader_ == nullptr) return false;
    if (prefix_ != prefix) {
        prefix_ = prefix;
        names_.clear();
        time_ = reader_->TimeOfFolder(prefix);
    }
    return names_.contains(name);
}

void TakenNames::Note(const std::string& name) {
    if (time_) names_.insert(name);
}

void TakenNames::Check() {
    if (!prefix_) return;
    std::optional<FolderTime> now = reader_->TimeOfFolder(*prefix_);
    if (!Vouches(time_, now)) names_.clear();
    time_ = now;
}

}  // namespace tumblot
