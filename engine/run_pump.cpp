// SPDX-License-Identifier: MIT
#include "engine/run_pump.h"

namespace tumblot {

RunPump::RunPump(Dialogs& dialogs, Clock& clock)
    : dialogs_(dialogs), clock_(clock), last_(clock.Now()) {}

void RunPump::Pump() {
    dialogs_.ProcessEvents();
    // Measured from the end of the pass: time spent in the window's events (a modal box
    // opened from them) is not the run's.
    last_ = clock_.Now();
}

void RunPump::PumpIfDue() {
    if (clock_.Now() - last_ >= kBusyInterval) Pump();
}

}  // namespace tumblot
