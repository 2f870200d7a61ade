// SPDX-License-Identifier: MIT
#include "ui/handlers/progress_announcer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/output_methods.h"
#include "engine/selection_run.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/list_run.h"
#include "tests/support/memory_platform.h"

namespace tumblot::test {
namespace {

TEST(ProgressAnnouncerTest, TellsEachNewTenthOnceAndBeyondAHundredAsAHundred) {
    std::vector<std::string> progress, ends;
    ProgressAnnouncer announcer([&](const std::string& text) { progress.push_back(text); },
                                [&](const std::string& text) { ends.push_back(text); });
    for (double percent : {0.0, 3.0, 9.9, 37.5, 39.0, 20.0, 99.0, 250.0, std::nan(""), 100.0})
        announcer.Progress(percent);
    announcer.Ended(7, false);
    announcer.Progress(5);  // the next run starts again
    announcer.Ended(1, true);
    announcer.Progress(45);  // a run that an error box ends tells no end of its own
    announcer.Failed();
    announcer.Progress(45);
    EXPECT_EQ(progress,
              (std::vector<std::string>{"出力中 0%", "出力中 37%", "出力中 99%", "出力中 100%",
                                        "出力中 5%", "出力中 45%", "出力中 45%"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"出力完了 7 ファイル", "出力中止 1 ファイル"}));
}

// The window of a run, telling its progress as the Qt window does.
class AnnouncingWindow : public FakeMainWindow {
  public:
    std::vector<std::string> heard;
    void RunProgress(double percent) override { announcer_.Progress(percent); }
    void RunEnded(std::int64_t delivered) override { announcer_.Ended(delivered, false); }

  private:
    ProgressAnnouncer announcer_{[this](const std::string& text) { heard.push_back(text); },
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
    AnnouncingWindow window;
    int captionChanges = 0;
};

// A hundred files: the caption changes at every one of them, the tools hear each tenth from
// the first file's 1 % to 100 %, and the end.
TEST_F(AnnouncedRunTest, AHundredFilesAreHeardInTenStepsAndOnceAtTheEnd) {
    AddFiles(150, 1);
    window.counter = "100";
    Run();
    EXPECT_GT(captionChanges, 100);
    ASSERT_EQ(window.heard.size(), 12u);
    EXPECT_EQ(window.heard.front(), "出力中 1%");
    EXPECT_EQ(window.heard[1], "出力中 10%");
    EXPECT_EQ(window.heard[10], "出力中 100%");
    EXPECT_EQ(window.heard.back(), "出力完了 100 ファイル");
}

// A size limit starts at 0 % and reaches 100 % before the file that crosses it, which is not
// delivered: the most a run tells, twelve times.
TEST_F(AnnouncedRunTest, ASizeLimitIsHeardFromNoughtAndAtMostTwelveTimes) {
    AddFiles(30, 1048576);
    window.counter = "10";
    window.limitUnit = "MB";
    window.selectedOption = 1;
    Run();
    ASSERT_EQ(window.heard.size(), 12u);
    EXPECT_EQ(window.heard.front(), "出力中 0%");
    EXPECT_EQ(window.heard.back(), "出力完了 10 ファイル");

    // A second run is heard from its own start.
    window.heard.clear();
    Run();
    EXPECT_EQ(window.heard.size(), 12u);
}

}  // namespace
}  // namespace tumblot::test
