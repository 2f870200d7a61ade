// SPDX-License-Identifier: MIT
// The run's helpers: the throttled event pump and the record of what was passed over.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/passed_over.h"
#include "engine/run_pump.h"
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

TEST(PassedOver, CountsEachPathOnceAndNamesTheFirstWithItsReason) {
    PassedOver passed;
    EXPECT_TRUE(passed.Empty());
    passed.AddFolder("/m/lost+found", "Permission denied");
    passed.AddFile("/m/a.mp3", "Input/output error");
    // The walk meets an unreadable folder again at every look-up.
    passed.AddFolder("/m/lost+found", "Permission denied");
    passed.AddFolder("/m/x", "Permission denied");
    EXPECT_FALSE(passed.Empty());
    EXPECT_EQ(passed.Message(),
              "読み取れなかったため、フォルダ 2 個とファイル 1 個を飛ばしました。\n"
              "最初に飛ばしたもの:\n/m/lost+found\nPermission denied");
}

}  // namespace
}  // namespace tumblot::test
