// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/draw_options.h"
#include "bench/shapes.h"
#include "platform/native_services.h"
#include "platform/platform.h"
#include "platform/posix/posix_folder_reader.h"
#include "platform/random_generator.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/scripted_dialogs.h"

namespace tumblot::bench {

// Draws the same numbers at every run, so the runs compare across builds.
class SeededRandom : public RandomGenerator {
  public:
    std::uint64_t SeedFromClock() override;
    float NextValue() override;

  private:
    unsigned long long state_ = 0;
};

// How the runs' folder reader reads a tree ahead of its count: when, and on how many threads
// (where not given, the program's number for the tree's file system).
struct ReadAheadChoice {
    PosixFolderReader::ReadAhead when = PosixFolderReader::ReadAhead::WhenWaiting;
    std::optional<int> threads;
};

// Whole runs of the start button through the engine on the native platform, with the main
// window in memory and every name box answered with the default name.
class EngineRuns {
  public:
    explicit EngineRuns(ReadAheadChoice readAhead = {});

    // A list run of k files from the shape into outputFolder/List.txt; throws
    // std::runtime_error when the run shows a message or lists another number of files.
    // Without the watch, the platform offers the run no change watch, as where none can be
    // set (the inotify limit reached).
    void ListRun(const Shape& shape, int k, const std::string& outputFolder, bool watch = true);
    // The same with the options of the options dialog; expects `expected` lines.
    void OptionsListRun(const Shape& shape, int k, int expected, const std::string& outputFolder,
                        const DrawOptions& options);
    // Where the runs keep their draw history.
    std::string StateDirectory() { return platform_.app.StateDirectory(); }
    // A list run with a size limit of the given megabytes; expects `files` lines.
    void SizeRun(const Shape& shape, int megabytes, int files, const std::string& outputFolder);
    // A copy run of k files from the shape into the empty destination; throws as ListRun.
    void CopyRun(const Shape& shape, int k, const std::string& destination);
    // A copy run that fills the destination (the options' fill, no reserve); throws as
    // ListRun when the run shows any box but the one telling how many files did not fit.
    void FillRun(const Shape& shape, const std::string& destination);
    // A copy run asked to close after `seconds`: the seconds from that request to the end of
    // the run; throws unless the destination is left empty.
    double CopyRunClosedAfter(const Shape& shape, double seconds, const std::string& destination);

  private:
    void Run(test::FakeMainWindow& window, bool watch = true, const DrawOptions& options = {});

    NativeServices services_;
    PosixFolderReader reader_;
    SeededRandom random_;
    test::ScriptedDialogs dialogs_;
    Platform platform_;
    Platform withoutWatch_;
};

// The cost of the full walk, the one a run takes without an index (no change watch): every
// lookup walks the folders from the root.
struct WalkCost {
    std::int32_t count = 0;
    double countSeconds = 0;
    double lookupSeconds = 0;  // mean over the lookups measured
    int lookups = 0;

    // A list run of k files: one count and a lookup for each file taken and the one over
    // the limit (numbers drawn again are refused without a lookup).
    double RunSeconds(int k) const;
};

// One count, then lookups of numbers spread at random over the candidates until 16 are
// measured or budgetSeconds are spent (at least 3).
WalkCost MeasureFullWalk(const Shape& shape, double budgetSeconds);

}  // namespace tumblot::bench
