// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>

#include "platform/clock.h"
#include "platform/dialogs.h"

namespace tumblot {

// Keeps the window live during a run. Pending events are processed after every taken
// draw and, while the run is busy otherwise (refused draws, a long count, a large copy,
// the shortcut maker at work), whenever kBusyInterval has passed since they were last
// processed. Before the events, at most every kBusyInterval, the run's buffered output is
// written, so its file is never far behind the run.
class RunPump {
  public:
    // Under the 50 ms a window may go without its events, leaving room for the one step
    // of work between two checks.
    static constexpr std::chrono::milliseconds kBusyInterval{40};

    RunPump(Dialogs& dialogs, Clock& clock, std::function<void()> flushOutput = {});

    // Called after every processing of the events (the folder walk reads its watch then).
    void SetAfterEvents(std::function<void()> afterEvents);
    // Processes pending events once, now.
    void Pump();
    // Processes them when kBusyInterval has passed since the last time (or the start).
    void PumpIfDue();

  private:
    Dialogs& dialogs_;
    Clock& clock_;
    std::function<void()> flushOutput_;
    std::function<void()> afterEvents_;
    std::chrono::steady_clock::time_point last_;
    std::chrono::steady_clock::time_point lastFlush_;
};

}  // namespace tumblot
