// SPDX-License-Identifier: MIT
#include "engine/options_draw.h"

#include <utility>

#include "platform/paths.h"

namespace tumblot {

OptionsDraw::OptionsDraw(const Platform& platform, const DrawOptions& options,
                         const std::string& targetPrefix)
    : platform_(platform),
      options_(options),
      fresh_(options.perFolder),
      heldBack_(options.perFolder) {
    if (options_.noRepeat) history_.emplace(platform_, targetPrefix);
}

// Tree order keeps a folder's candidates together, so a folder begins where the folder
// part of the path changes.
void OptionsDraw::Gather(std::int32_t n, const RelativePathOf& relativePathOf) {
    const std::string separator = platform_.paths.Separator();
    std::string lastFolder;
    std::string lastHeldFolder;
    for (std::int32_t number = 1; number <= n; ++number) {
        const std::string relativePath = relativePathOf(number);
        if (relativePath.empty()) continue;
        std::string folder = FolderPart(relativePath, separator);
        ++candidates_;
        if (history_ && history_->Holds(CandidateKey(relativePath))) {
            heldBack_.Add(number, heldBack_.Empty() || folder != lastHeldFolder);
            lastHeldFolder = std::move(folder);
        } else {
            fresh_.Add(number, fresh_.Empty() || folder != lastFolder);
            lastFolder = std::move(folder);
        }
    }
}

std::optional<std::int32_t> OptionsDraw::Next() {
    if (fresh_.Empty() && !heldBack_.Empty()) {
        // Every candidate has been drawn: the history starts again, keeping this run's.
        history_->StartNewRound();
        std::swap(fresh_, heldBack_);
        newRound_ = true;
    }
    return fresh_.Take(platform_.random);
}

void OptionsDraw::Taken(const std::string& relativePath) {
    if (history_) taken_.push_back(CandidateKey(relativePath));
}

void OptionsDraw::ConfirmTaken() {
    if (history_)
        for (std::uint64_t key : taken_) history_->Record(key);
    delivered_ += static_cast<std::int64_t>(taken_.size());
    taken_.clear();
}

void OptionsDraw::Finish() {
    if (!history_ || !history_->Changed()) return;
    // The held-back candidates are those of the round still drawn from the history.
    const std::int64_t drawn = newRound_ ? delivered_ : delivered_ + heldBack_.Size();
    history_->Save({drawn, candidates_});
}

std::string OptionsDraw::DamagedHistory() const {
    return history_ && history_->Damaged() ? history_->Path() : std::string();
}

}  // namespace tumblot
