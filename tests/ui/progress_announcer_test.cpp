// SPDX-License-Identifier: MIT
#include "ui/handlers/progress_announcer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/output_methods.h"
#include "engine/selection_run.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/list_run.h"
#include "tests/support/manual_clock.h"
#include "tests/support/memory_platform.h"

namespace tumblot::test {
namespace {

using std::chrono::milliseconds;

// One thing the window tells the announcer, at a time from the start of the case.
struct Event {
    enum Kind { Progress, Finished, Stopped, Failed };
    int atMilliseconds;
    Kind kind;
    double value;  // the percentage, or the number of files delivered
};

struct TimingCase {
    const char* name;
    std::vector<Event> events;
    std::vector<std::string> progress;
    std::vector<std::string> ends;
};

// A run told its tenths a second apart, from 0 % at the start to 100 % ten seconds later.
std::vector<Event> SlowRun(int startMilliseconds) {
    std::vector<Event> events;
    for (int tenth = 0; tenth <= 10; ++tenth)
        events.push_back({startMilliseconds + tenth * 1000, Event::Progress, tenth * 10.0});
    return events;
}

std::vector<Event> Then(std::vector<Event> events, std::vector<Event> more) {
    events.insert(events.end(), more.begin(), more.end());
    return events;
}

void PrintTo(const TimingCase& timing, std::ostream* out) { *out << timing.name; }

class ProgressTimingTest : public ::testing::TestWithParam<TimingCase> {};

TEST_P(ProgressTimingTest, TellsTenthsAtMostOnceASecondAndEveryEnd) {
    ManualClock clock;
    std::vector<std::string> progress, ends;
    ProgressAnnouncer announcer(
        clock, [&](const std::string& text) { progress.push_back(text); },
        [&](const std::string& text) { ends.push_back(text); });
    for (const Event& event : GetParam().events) {
        clock.now = std::chrono::steady_clock::time_point(milliseconds(event.atMilliseconds));
        const auto delivered = static_cast<std::int64_t>(event.value);
        switch (event.kind) {
            case Event::Progress:
                announcer.Progress(event.value);
                break;
            case Event::Finished:
                announcer.Ended(delivered, false);
                break;
            case Event::Stopped:
                announcer.Ended(delivered, true);
                break;
            case Event::Failed:
                announcer.Failed();
                break;
        }
    }
    EXPECT_EQ(progress, GetParam().progress);
    EXPECT_EQ(ends, GetParam().ends);
}

const double kNaN = std::nan("");

INSTANTIATE_TEST_SUITE_P(
    Runs, ProgressTimingTest,
    ::testing::Values(
        // Every tenth within a few milliseconds: only the end is heard.
        TimingCase{"Quick",
                   {{0, Event::Progress, 0},
                    {1, Event::Progress, 10},
                    {2, Event::Progress, 50},
                    {3, Event::Progress, 100},
                    {3, Event::Progress, 250},
                    {4, Event::Finished, 1000}},
                   {},
                   {"出力完了 1000 ファイル"}},
        TimingCase{"TenthsASecondApart",
                   Then(SlowRun(0), {{10000, Event::Finished, 10}}),
                   {"出力中 10%", "出力中 20%", "出力中 30%", "出力中 40%", "出力中 50%",
                    "出力中 60%", "出力中 70%", "出力中 80%", "出力中 90%", "出力中 100%"},
                   {"出力完了 10 ファイル"}},
        // A tenth every 400 ms: heard when a second has passed since the start and since
        // the last one heard. Beyond 100 is heard as 100, a percentage that goes back or
        // is no number not at all.
        TimingCase{"TenthsFasterThanASecond",
                   {{0, Event::Progress, 0},
                    {400, Event::Progress, 10},
                    {800, Event::Progress, 20},
                    {1200, Event::Progress, 30},
                    {1600, Event::Progress, 40},
                    {2000, Event::Progress, 50},
                    {2400, Event::Progress, 20},
                    {2400, Event::Progress, kNaN},
                    {2800, Event::Progress, 60},
                    {3200, Event::Progress, 70},
                    {3800, Event::Progress, 250},
                    {3900, Event::Finished, 12}},
                   {"出力中 30%", "出力中 60%", "出力中 100%"},
                   {"出力完了 12 ファイル"}},
        // A second passing within a tenth not heard yet: its next percentage is heard.
        TimingCase{"ASecondWithinATenth",
                   {{0, Event::Progress, 1},
                    {900, Event::Progress, 12},
                    {1000, Event::Progress, 12},
                    {1100, Event::Progress, 15},
                    {2500, Event::Progress, 19},
                    {2600, Event::Progress, 20},
                    {2700, Event::Finished, 20}},
                   {"出力中 15%", "出力中 20%"},
                   {"出力完了 20 ファイル"}},
        // A stop is heard as such, and the next run is quiet for its own first second.
        TimingCase{"AStopThenANewRun",
                   {{0, Event::Progress, 0},
                    {1500, Event::Progress, 30},
                    {1600, Event::Stopped, 3},
                    {2700, Event::Progress, 10},
                    {3500, Event::Progress, 40},
                    {3600, Event::Finished, 4}},
                   {"出力中 30%"},
                   {"出力中止 3 ファイル", "出力完了 4 ファイル"}},
        // An error box ends a run with no end of its own; the next run starts afresh.
        TimingCase{
            "AnErrorBoxThenANewRun",
            Then(SlowRun(0), {{10000, Event::Failed, 0},
                              {11500, Event::Progress, 5},
                              {12000, Event::Progress, 45},
                              {12500, Event::Progress, 60},
                              {12500, Event::Finished, 6}}),
            {"出力中 10%", "出力中 20%", "出力中 30%", "出力中 40%", "出力中 50%", "出力中 60%",
             "出力中 70%", "出力中 80%", "出力中 90%", "出力中 100%", "出力中 60%"},
            {"出力完了 6 ファイル"}}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

// The window of a run, telling its progress as the Qt window does, through the platform's
// clock; each progress may take the time given.
class AnnouncingWindow : public FakeMainWindow {
  public:
    explicit AnnouncingWindow(ManualClock& clock) : clock_(clock) {}

    std::vector<std::string> heard;
    milliseconds eachProgressTakes{0};

    void RunProgress(double percent) override {
        clock_.Advance(eachProgressTakes);
        announcer_.Progress(percent);
    }
    void RunEnded(std::int64_t delivered) override { announcer_.Ended(delivered, false); }

  private:
    ManualClock& clock_;
    ProgressAnnouncer announcer_{clock_, [this](const std::string& text) { heard.push_back(text); },
                                 [this](const std::string& text) { heard.push_back(text); }};
};

class AnnouncedRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareListRun(mp, window);
        window.onStartCaption = [this](const std::string&) { ++captionChanges; };
    }
    void AddFiles(int count, std::int64_t length) {
        for (int i = 0; i < count; ++i)
            mp.fs.AddFile("C:\\music\\f" + std::to_string(i) + ".mp3", length);
    }
    void Run() {
        mp.dialogs.textAnswers = {"List.txt"};
        mp.dialogs.messageAnswers = {MessageAnswer::Yes};
        RunSelection(window, services);
    }

    MemoryPlatform mp;
    Platform services = mp.Services();
    AnnouncingWindow window{mp.clock};
    int captionChanges = 0;
};

// A hundred files in no time: the caption changes at every one of them, the tools hear only
// the end.
TEST_F(AnnouncedRunTest, AQuickRunIsHeardOnlyAtItsEnd) {
    AddFiles(150, 1);
    window.counter = "100";
    Run();
    EXPECT_GT(captionChanges, 100);
    EXPECT_EQ(window.heard, (std::vector<std::string>{"出力完了 100 ファイル"}));
}

// A size limit starts at 0 % and reaches 100 % before the file that crosses it, which is not
// delivered. A second a file, the tools hear each tenth and the end, and a second run the
// same from its own start.
TEST_F(AnnouncedRunTest, ASlowRunIsHeardAtEachTenthAndAtTheEnd) {
    AddFiles(30, 1048576);
    window.counter = "10";
    window.limitUnit = "MB";
    window.selectedOption = 1;
    window.eachProgressTakes = milliseconds(1000);
    Run();
    ASSERT_EQ(window.heard.size(), 11u);
    EXPECT_EQ(window.heard.front(), "出力中 10%");
    EXPECT_EQ(window.heard[9], "出力中 100%");
    EXPECT_EQ(window.heard.back(), "出力完了 10 ファイル");

    const auto first = window.heard;
    window.heard.clear();
    Run();
    EXPECT_EQ(window.heard, first);
}

}  // namespace
}  // namespace tumblot::test
