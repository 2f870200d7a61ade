// SPDX-License-Identifier: MIT
#include "engine/run_pump.h"

#include <utility>

namespace tumblot {

RunPump::RunPump(Dialogs& dialogs, Clock& clock, std::function<void()> flushOutput)
    : dialogs_(dialogs),
      clock_(clock),
      flushOutput_(std::move(flushOutput)),
      last_(clock.Now()),
      lastFlush_(last_) {}

void RunPump::SetAfterEvents(std::function<void()> afterEvents) {
    afterEvents_ = std::move(afterEvents);
}

void RunPump::Pump() {
    if (flushOutput_) {
        const auto now = clock_.Now();
        if (now - lastFlush_ >= kBusyInterval) {
            lastFlush_ = now;
            flushOutput_();
        }
    }
    dialogs_.ProcessEvents();
    if (afterEvents_) afterEvents_();
    // Measured from the end of the pass: time spent in the window's events (a modal box
    // opened from them) is not the run's.
    last_ = clock_.Now();
}

void RunPump::PumpIfDue() {
    if (clock_.Now() - last_ >= kBusyInterval) Pump();
}

}  // namespace tumblot
