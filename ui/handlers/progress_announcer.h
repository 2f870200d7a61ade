// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tumblot {

// Decides what assistive tools hear of a run. The caption changes at every taken file,
// which would flood a screen reader; it hears the progress only when it has reached a new
// tenth (0 %, 10 %, ... 100 %: at most eleven times) and once at the end, with the number
// of files delivered. Percentages beyond 100 (the file that crosses the limit) are heard
// as 100.
class ProgressAnnouncer {
  public:
    explicit ProgressAnnouncer(std::function<void(const std::string&)> announce)
        : announce_(std::move(announce)) {}

    void Progress(double percent);
    // Ends the run's announcements; the next progress belongs to a new run.
    void Finished(std::int64_t delivered);

  private:
    std::function<void(const std::string&)> announce_;
    int lastTenth_ = -1;
};

}  // namespace tumblot
