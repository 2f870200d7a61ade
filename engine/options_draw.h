// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/draw_options.h"
#include "engine/candidate_pool.h"
#include "engine/draw_history.h"
#include "platform/platform.h"

namespace tumblot {

// The draw of a run with options: every candidate gathered once into a pool, those the
// history holds (no repeats across runs) into a pool of their own, held back until the rest
// have been drawn. Each candidate is drawn at most once in a run.
//
// A candidate is drawn as the path the gather gave it, never looked up again by its number:
// a tree that changes after the count (or the run's own copies into it) renumbers the
// walk's files, and a number looked up afresh would stand for another file than the one the
// history and the folders were weighed by.
class OptionsDraw {
  public:
    // Calls its argument with each candidate's number and path below the target folder.
    using EachCandidate = std::function<void(
        const std::function<void(std::int32_t number, const std::string& relativePath)>&)>;

    OptionsDraw(const Platform& platform, const DrawOptions& options,
                const std::string& targetPrefix);

    // Gathers the candidates, those numbered above n left out.
    void Gather(std::int32_t n, const EachCandidate& eachCandidate);
    // The next candidate to try; when every candidate not in the history has been drawn, a
    // new round begins with the held-back ones. None when no candidate is left.
    std::optional<std::int32_t> Next();
    // A candidate's path below the target folder, as the gather found it.
    std::string_view RelativePath(std::int32_t candidate) const;
    // A file was handed to the output; ConfirmTaken, once its delivery succeeded, puts the
    // files taken since the last confirmation into the history.
    void Taken(const std::string& relativePath);
    void ConfirmTaken();
    // Saves the history when the run changed it; throws PlatformError.
    void Finish();

    bool NewRoundBegan() const { return newRound_; }
    // The history's file when it was damaged and started afresh; empty otherwise.
    std::string DamagedHistory() const;

  private:
    const Platform& platform_;
    std::optional<DrawHistory> history_;
    CandidatePool fresh_;
    CandidatePool heldBack_;
    std::int64_t candidates_ = 0;
    // The gathered paths one after another; candidate c's begins at pathStarts_[c - 1].
    std::string paths_;
    std::vector<std::size_t> pathStarts_;
    std::vector<std::uint64_t> taken_;
    std::int64_t delivered_ = 0;
    bool newRound_ = false;
};

}  // namespace tumblot
