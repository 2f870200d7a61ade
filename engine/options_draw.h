// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/draw_options.h"
#include "engine/candidate_pool.h"
#include "engine/draw_history.h"
#include "platform/platform.h"

namespace tumblot {

// The draw of a run with options: every candidate gathered once by its number into a pool,
// those the history holds (no repeats across runs) into a pool of their own, held back
// until the rest have been drawn. Each number is drawn at most once in a run.
class OptionsDraw {
  public:
    // Calls its argument with each candidate's number and path below the target folder.
    using EachCandidate = std::function<void(
        const std::function<void(std::int32_t number, const std::string& relativePath)>&)>;

    OptionsDraw(const Platform& platform, const DrawOptions& options,
                const std::string& targetPrefix);

    // Gathers the candidates, those numbered above n left out.
    void Gather(std::int32_t n, const EachCandidate& eachCandidate);
    // The next number to try; when every candidate not in the history has been drawn, a
    // new round begins with the held-back ones. None when no candidate is left.
    std::optional<std::int32_t> Next();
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
    std::vector<std::uint64_t> taken_;
    std::int64_t delivered_ = 0;
    bool newRound_ = false;
};

}  // namespace tumblot
