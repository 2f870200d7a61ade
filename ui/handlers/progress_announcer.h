// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace tumblot {

// Decides what assistive tools hear of a run. The caption changes at every taken file,
// which would flood a screen reader; it hears the progress only when it has reached a new
// tenth (at most ten times) and at least a second has passed since the run's first progress
// and since the progress heard last, and once at the end, with the number of files
// delivered, told apart from a stop by the user. A screen reader speaks a notification
// only after the run has moved on, each one cutting the last short: a run of a second or
// less is heard only at its end, a long one at most once a second. Percentages beyond 100
// (the file that crosses the limit) are heard as 100. The progress and the end go to two
// tellers, so that the end is never among the ones a screen reader drops.
class ProgressAnnouncer {
  public:
    using Teller = std::function<void(const std::string&)>;
    static constexpr std::chrono::seconds kQuietTime{1};

    ProgressAnnouncer(Clock& clock, Teller tellProgress, Teller tellEnd)
        : clock_(clock), tellProgress_(std::move(tellProgress)), tellEnd_(std::move(tellEnd)) {}

    void Progress(double percent);
    // Ends the run's announcements, a run stopped by the user (Esc) heard as such; the next
    // progress belongs to a new run.
    void Ended(std::int64_t delivered, bool stopped);
    // Ends the announcements of a run that an error box ended, which is heard instead.
    void Failed();

  private:
    void Reset();

    Clock& clock_;
    Teller tellProgress_;
    Teller tellEnd_;
    // Since when the tools have heard nothing of the run: its first progress, then the
    // progress told last. None between runs.
    std::optional<std::chrono::steady_clock::time_point> quietSince_;
    int lastTenth_ = -1;  // the tenth told last
    int lastHeard_ = -1;  // the percentage the clock was read at last
};

}  // namespace tumblot
