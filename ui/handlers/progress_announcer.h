// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tumblot {

// Decides what assistive tools hear of a run. The caption changes at every taken file,
// which would flood a screen reader; it hears the progress only when it has reached a new
// tenth (0 %, 10 %, ... 100 %: at most eleven times) and once at the end, with the number
// of files delivered, told apart from a stop by the user. Percentages beyond 100 (the file
// that crosses the limit) are heard as 100. The progress and the end go to two tellers: a
// screen reader keeps only the latest of a burst from one of them (a short run), and the
// end is never among the ones it drops.
class ProgressAnnouncer {
  public:
    using Teller = std::function<void(const std::string&)>;

    ProgressAnnouncer(Teller tellProgress, Teller tellEnd)
        : tellProgress_(std::move(tellProgress)), tellEnd_(std::move(tellEnd)) {}

    void Progress(double percent);
    // Ends the run's announcements, a run stopped by the user (Esc) heard as such; the next
    // progress belongs to a new run.
    void Ended(std::int64_t delivered, bool stopped);
    // Ends the announcements of a run that an error box ended, which is heard instead.
    void Failed();

  private:
    Teller tellProgress_;
    Teller tellEnd_;
    int lastTenth_ = -1;
};

}  // namespace tumblot
