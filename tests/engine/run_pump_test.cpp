// SPDX-License-Identifier: MIT
#include "engine/run_pump.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/manual_clock.h"
#include "tests/support/scripted_dialogs.h"

namespace tumblot::test {
namespace {

using std::chrono::milliseconds;

TEST(RunPump, PumpsWhenBusyOnlyOnceTheIntervalHasPassedSinceTheLastPump) {
    ScriptedDialogs dialogs;
    ManualClock clock;
    RunPump pump(dialogs, clock);
    clock.Advance(milliseconds(39));
    pump.PumpIfDue();
    EXPECT_EQ(dialogs.eventPumps, 0);
    clock.Advance(milliseconds(1));
    pump.PumpIfDue();
    EXPECT_EQ(dialogs.eventPumps, 1);
    // A pump after a taken draw starts the interval again.
    clock.Advance(milliseconds(30));
    pump.Pump();
    clock.Advance(milliseconds(30));
    pump.PumpIfDue();
    EXPECT_EQ(dialogs.eventPumps, 2);
    clock.Advance(milliseconds(10));
    pump.PumpIfDue();
    EXPECT_EQ(dialogs.eventPumps, 3);
}

TEST(RunPump, TimeSpentInTheEventsIsNotCountedAsTheRuns) {
    ScriptedDialogs dialogs;
    ManualClock clock;
    RunPump pump(dialogs, clock);
    // A modal box opened from the events stays up for a minute.
    dialogs.onProcessEvents = [&] { clock.Advance(std::chrono::minutes(1)); };
    pump.Pump();
    pump.PumpIfDue();
    EXPECT_EQ(dialogs.eventPumps, 1);
}

}  // namespace
}  // namespace tumblot::test
