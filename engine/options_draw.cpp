// SPDX-License-Identifier: MIT
#include "engine/options_draw.h"

#include <string_view>
#include <utility>

namespace tumblot {

OptionsDraw::OptionsDraw(const Platform& platform, const DrawOptions& options,
                         const std::string& targetPrefix)
    : platform_(platform), fresh_(options.perFolder), heldBack_(options.perFolder) {
    if (options.noRepeat) history_.emplace(platform_, targetPrefix);
}

// Tree order keeps a folder's candidates together, so a folder begins where the folder
// part of the path changes.
void OptionsDraw::Gather(std::int32_t n, const EachCandidate& eachCandidate) {
    const std::string separator = platform_.paths.Separator();
    std::string lastFolder;
    std::string lastHeldFolder;
    // Whether the folder part differs from the last one of the pool, which then takes it.
    auto newFolder = [](std::string_view folder, std::string& last) {
        if (folder == last) return false;
        last.assign(folder);
        return true;
    };
    eachCandidate([&](std::int32_t number, const std::string& relativePath) {
        if (number > n || relativePath.empty()) return;
        const std::size_t end = relativePath.rfind(separator);
        const std::string_view folder =
            std::string_view(relativePath)
                .substr(0, end == std::string::npos ? 0 : end + separator.size());
        const auto candidate = static_cast<std::int32_t>(++candidates_);
        pathStarts_.push_back(paths_.size());
        paths_ += relativePath;
        if (history_ && history_->Holds(CandidateKey(relativePath))) {
            const bool changed = newFolder(folder, lastHeldFolder);
            heldBack_.Add(candidate, heldBack_.Empty() || changed);
        } else {
            const bool changed = newFolder(folder, lastFolder);
            fresh_.Add(candidate, fresh_.Empty() || changed);
        }
    });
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

std::string_view OptionsDraw::RelativePath(std::int32_t candidate) const {
    const auto index = static_cast<std::size_t>(candidate - 1);
    const std::size_t end = index + 1 < pathStarts_.size() ? pathStarts_[index + 1] : paths_.size();
    return std::string_view(paths_).substr(pathStarts_[index], end - pathStarts_[index]);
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
