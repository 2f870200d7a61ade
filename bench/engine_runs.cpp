// SPDX-License-Identifier: MIT
#include "bench/engine_runs.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>

#include "app/text_catalogue.h"
#include "app/translation.h"
#include "bench/measure.h"
#include "engine/folder_walk.h"
#include "engine/output_methods.h"
#include "engine/selection_run.h"
#include "tests/support/platform_builder.h"

namespace tumblot::bench {
namespace {

namespace fs = std::filesystem;

// Drives the selection engine without a screen: a fake window is filled from a shape, the run is
// started on a prepared platform, and the files or list lines it leaves are counted. A wrong count
// or an unexpected box is thrown as an error, so a broken run never passes for a fast one. Apart
// from those runs, MeasureFullWalk times the folder walk alone, whose lookups are bounded by these
// two constants, and RunSeconds turns its figures into an estimate for a whole run.
constexpr int kMostLookups = 16;
constexpr int kFewestLookups = 3;

std::string TargetPrefix(const Shape& shape) { return shape.root + "/"; }

// Fills in the fields as the user would: the limit is text, and the output method is given by its
// index.
test::FakeMainWindow RunWindow(const Shape& shape, OutputMethod method, int k,
                               const std::string& destination) {
    test::FakeMainWindow window;
    window.folderName = shape.root;
    window.ext = shape.pattern;
    window.toFolder = destination;
    window.counter = std::to_string(k);
    window.outIndex = IndexOfMethod(method);
    window.subValue = shape.tree ? 1 : 0;
    return window;
}

std::int32_t FilesIn(const std::string& folder) {
    std::int32_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) count += entry.is_regular_file();
    return count;
}

void ExpectFiles(const char* what, std::int32_t found, std::int32_t expected) {
    if (found != expected)
        throw std::runtime_error(std::string(what) + ": " + std::to_string(found) +
                                 " files where " + std::to_string(expected) + " were due");
}

// A walk as a run makes it but without a change watch, so it keeps no index: every lookup
// walks the folders from the root.
std::unique_ptr<FolderWalk> MakeFullWalk(NativeServices& services, const std::string& pattern) {
    return std::make_unique<FolderWalk>(
        services.Listing(), services.Files(), [pattern] { return pattern; },
        services.Paths().Separator());
}

// The tree call is given the folder alone, so the pattern reaches the walk through the function
// handed over in MakeFullWalk; the flat call has the pattern appended to the path. Find must split
// the cases the same way, or its numbers would not match this count.
std::int32_t Count(FolderWalk& walk, const Shape& shape) {
    return shape.tree ? walk.CountTreeFiles(TargetPrefix(shape))
                      : walk.CountFolderFiles(TargetPrefix(shape) + shape.pattern);
}

std::string Find(FolderWalk& walk, const Shape& shape, std::int32_t n) {
    return shape.tree ? walk.FindTreeFile(TargetPrefix(shape), n)
                      : walk.FindFolderFile(TargetPrefix(shape) + shape.pattern, n);
}

}  // namespace

// Ignores the clock and resets the state, so the numbers start over from the same point at each
// seeding.
std::uint64_t SeededRandom::SeedFromClock() {
    constexpr std::uint64_t kSeed = 20240601;
    state_ = kSeed;
    return kSeed;
}

// A 64-bit linear congruential step; the top 24 bits make the value.
float SeededRandom::NextValue() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The shift leaves 24 bits, 0 to 16777215, and the divisor is 2^24. A float holds 24
    // significant bits, so the value is exact and stays below 1; a wider value could round up to
    // 1.
    return static_cast<float>(state_ >> 40) / 16777216.0f;
}

// The platform is built from services_, dialogs_ and random_, and withoutWatch_ is copied from it,
// so the members must stay declared in this order. Both platforms then point at reader_, a member
// of this object, and differ in the change watch alone.
EngineRuns::EngineRuns(ReadAheadChoice readAhead)
    : reader_(readAhead.when, readAhead.threads),
      platform_(test::PlatformBuilder(services_, dialogs_).Random(random_).Build()),
      withoutWatch_(platform_) {
    platform_.folders = &reader_;
    withoutWatch_.folders = &reader_;
    withoutWatch_.changes = nullptr;
}

void EngineRuns::ListRun(const Shape& shape, int k, const std::string& outputFolder, bool watch) {
    std::string listPath = outputFolder + "/List.txt";
    // An old list must go first, or a run that wrote nothing could pass on the lines of the one
    // before; a missing file counts as 0 lines.
    fs::remove(listPath);
    test::FakeMainWindow window = RunWindow(shape, OutputMethod::List, k, outputFolder);
    Run(window, watch);
    // A shape with fewer files than asked gives them all: k = 50 from 10 files must list 10.
    ExpectFiles("list run", LineCount(listPath), std::min(k, shape.files));
}

void EngineRuns::OptionsListRun(const Shape& shape, int k, int expected,
                                const std::string& outputFolder, const DrawOptions& options) {
    std::string listPath = outputFolder + "/List.txt";
    fs::remove(listPath);
    test::FakeMainWindow window = RunWindow(shape, OutputMethod::List, k, outputFolder);
    Run(window, true, options);
    ExpectFiles("list run with options", LineCount(listPath), expected);
}

void EngineRuns::SizeRun(const Shape& shape, int megabytes, int files,
                         const std::string& outputFolder) {
    std::string listPath = outputFolder + "/List.txt";
    fs::remove(listPath);
    // The megabytes travel in the same field as a file count; the limit unit set below makes them
    // a size.
    test::FakeMainWindow window = RunWindow(shape, OutputMethod::List, megabytes, outputFolder);
    window.limitUnit = kSizeUnit;
    window.selectedOption = 1;
    Run(window);
    ExpectFiles("size run", LineCount(listPath), files);
}

void EngineRuns::FillRun(const Shape& shape, const std::string& destination) {
    test::FakeMainWindow window = RunWindow(shape, OutputMethod::Copy, 1, destination);
    DrawOptions fill;
    fill.fill = true;
    dialogs_.shown.clear();
    // Calls the engine directly because Run throws on any message, while a fill may end with the
    // one about files that did not fit.
    RunSelection(window, platform_, fill);
    const std::string told = Tr(texts::kFilesDidNotFit);
    // The number in the message is not known beforehand, so the box is compared with the words
    // before the placeholder.
    const std::string notFitting = told.substr(0, told.find("%1"));
    for (const test::ScriptedDialogs::Shown& box : dialogs_.Messages())
        if (!box.text.starts_with(notFitting))
            throw std::runtime_error("the fill run showed: " + box.text);
}

double EngineRuns::CopyRunClosedAfter(const Shape& shape, double seconds,
                                      const std::string& destination) {
    test::FakeMainWindow window = RunWindow(shape, OutputMethod::Copy, 1, destination);
    auto start = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> asked;
    // The request can be made only when the run processes events, so it may come later than
    // `seconds`. The time is taken from the moment it is made, and `asked` keeps later calls from
    // moving it.
    dialogs_.onProcessEvents = [&] {
        auto now = std::chrono::steady_clock::now();
        if (!asked && std::chrono::duration<double>(now - start).count() >= seconds) {
            asked = now;
            window.State().CloseRequested = true;
        }
    };
    Run(window);
    // The callback refers to locals of this method, so it must not outlive the call.
    dialogs_.onProcessEvents = nullptr;
    auto end = std::chrono::steady_clock::now();
    ExpectFiles("closed copy run", FilesIn(destination), 0);
    // Catches a run that left the destination empty without ever being asked to close; it has no
    // time to report.
    if (!asked) throw std::runtime_error("the copy was over before the close request");
    return std::chrono::duration<double>(end - *asked).count();
}

void EngineRuns::CopyRun(const Shape& shape, int k, const std::string& destination) {
    test::FakeMainWindow window = RunWindow(shape, OutputMethod::Copy, k, destination);
    Run(window);
    ExpectFiles("copy run", FilesIn(destination), std::min(k, shape.files));
}

void EngineRuns::Run(test::FakeMainWindow& window, bool watch, const DrawOptions& options) {
    // Boxes of an earlier run would otherwise be taken for messages of this one.
    dialogs_.shown.clear();
    dialogs_.textAnswers = {window.State().ListName};
    RunSelection(window, watch ? platform_ : withoutWatch_, options);
    if (!dialogs_.Messages().empty())
        throw std::runtime_error("the run showed: " + dialogs_.Messages().front().text);
}

double WalkCost::RunSeconds(int k) const {
    // With 1000 candidates, k = 10 costs the count and 11 lookups; with 10 candidates there is no
    // file over the limit to look up, so it is 10.
    return countSeconds + lookupSeconds * std::min(k + 1, count);
}

WalkCost MeasureFullWalk(const Shape& shape, double budgetSeconds) {
    NativeServices services;
    std::unique_ptr<FolderWalk> walk = MakeFullWalk(services, shape.pattern);
    WalkCost cost;
    cost.countSeconds = SecondsOf([&] { cost.count = Count(*walk, shape); });
    // find's count of a system folder may differ from the candidates (links, hidden folders).
    if (shape.pattern == kPattern) ExpectFiles("count", cost.count, shape.files);
    std::mt19937 engine(20240601);
    // Needs at least one candidate, as the lower bound may not exceed the upper. The fixed seed
    // gives the same lookups for the same count.
    std::uniform_int_distribution<std::int32_t> number(1, cost.count);
    double spent = 0;
    // The budget is checked between lookups and only from the third on: with a budget of 5
    // seconds, lookups of 2 seconds stop after 3, at 6 seconds spent.
    while (cost.lookups < kMostLookups &&
           (cost.lookups < kFewestLookups || spent < budgetSeconds)) {
        std::int32_t n = number(engine);
        spent += SecondsOf([&] {
            if (Find(*walk, shape, n).empty()) throw std::runtime_error("lookup found nothing");
        });
        ++cost.lookups;
    }
    services.Listing().EndListing();
    // The loop's minimum keeps this divisor above zero.
    cost.lookupSeconds = spent / cost.lookups;
    return cost;
}

}  // namespace tumblot::bench
