// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>

#include "app/plain_main_window.h"

namespace tumblot {

// The one line of progress on standard error while a run goes, when that is a terminal:
// files or megabytes against the limit, the rate and, for copies, the time left. Drawn at
// most ten times a second, and cleared at the end.
class ProgressLine {
  public:
    // limit: the file count or the megabytes of the run's limit.
    ProgressLine(bool shown, bool megabytes, double limit, bool timeLeft);
    void Show(double percent);
    void Clear();

  private:
    bool shown_;
    bool megabytes_;
    double limit_;
    bool timeLeft_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point last_{};
};

// The main window without a window: the fields a command-line run sets, read by the run
// as it reads the controls, and the run's progress on the progress line.
class HeadlessWindow : public PlainMainWindow {
  public:
    explicit HeadlessWindow(ProgressLine& progress) : progress_(progress) {}

    void RunProgress(double percent) override { progress_.Show(percent); }
    void RunEnded(std::int64_t /*delivered*/) override { progress_.Clear(); }
    void RunFailed(std::int64_t /*delivered*/) override { progress_.Clear(); }

  private:
    ProgressLine& progress_;
};

}  // namespace tumblot
