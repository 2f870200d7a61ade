// SPDX-License-Identifier: MIT
// Whole runs of the start button through the engine on the native platform, side by side in
// the same run with what a user would type instead: list runs against find | shuf, a copy
// run against find | shuf | xargs cp, the peak memory growth of a list run, and the
// full walk's count and lookup beside them. Run by hand; --help lists the options.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/engine_runs.h"
#include "bench/list_comparison.h"
#include "bench/measure.h"
#include "bench/peak_memory.h"
#include "bench/shapes.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace tumblot::bench;

constexpr double kListTarget = 1.5;
constexpr double kCopyTarget = 1.2;
constexpr int kBytesPerCandidateTarget = 16;
constexpr int kCopyFiles = 100;

// The shapes whose peak memory growth is measured.
bool IsMemoryShape(const Shape& shape) { return shape.name == "big" || shape.name == "flat"; }

struct Options {
    std::vector<std::string> shapes;
    std::vector<int> ks = {10, 100, 1000};
    RunLimits limits;
};

void PrintUsage() {
    std::string shapes;
    for (const std::string& name : ListShapeNames()) shapes += name + ",";
    std::printf(
        "tumblot_bench [--shapes=%scopy] [--ks=10,100,1000] [--rounds=3] [--budget=20] "
        "[--quick]\n"
        "  --budget: seconds; a run estimated to take longer is not run, its estimate shown\n"
        "  --quick:  --ks=10,100 --rounds=1 --budget=5\n",
        shapes.c_str());
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    options.shapes = ListShapeNames();
    options.shapes.push_back("copy");
    for (int i = 1; i < argc; ++i) {
        std::string value;
        if (ParseLimitOption(argv[i], options.limits)) {
            if (std::strcmp(argv[i], "--quick") == 0) options.ks = {10, 100};
        } else if (!(value = OptionValue(argv[i], "--shapes=")).empty()) {
            options.shapes = SplitList(value);
        } else if (!(value = OptionValue(argv[i], "--ks=")).empty()) {
            options.ks.clear();
            for (const std::string& k : SplitList(value)) options.ks.push_back(ParseCount(k));
        } else {
            PrintUsage();
            throw std::invalid_argument(std::string("unknown option: ") + argv[i]);
        }
    }
    return options;
}

class Bench {
  public:
    explicit Bench(Options options) : options_(std::move(options)) {
        output_ = temp_.MakeFolder("out");
    }

    void Measure(const std::string& shapeName) {
        std::fprintf(stderr, "generating %s\n", shapeName.c_str());
        if (shapeName == "copy")
            MeasureCopy(MakeCopySource(temp_.Path()));
        else
            MeasureList(MakeListShape(shapeName, temp_.Path()));
    }

    void Print() const {
        std::printf("\n%u cores; every time is the median of up to %d alternated rounds\n\n",
                    std::thread::hardware_concurrency(), options_.limits.rounds);
        std::printf("The full walk (every lookup walks the folders from the root):\n\n");
        walk_.Print();
        std::printf(
            "List runs (method リスト, count limit K) against find | shuf -n K > file:\n\n");
        lists_.Print();
        std::printf("Peak resident memory growth during a list run, in a fresh process:\n\n");
        memory_.Print();
        std::printf("Copy run against find | shuf -n %d | xargs cp -t DEST:\n\n", kCopyFiles);
        copy_.Print();
    }

  private:
    void MeasureList(const Shape& shape) {
        WalkCost walk = MeasureFullWalk(shape, options_.limits.budgetSeconds / 4);
        walk_.Add({shape.description, Thousands(shape.files), Thousands(shape.folders),
                   Milliseconds(walk.countSeconds), Milliseconds(walk.lookupSeconds),
                   std::to_string(walk.lookups)});
        std::vector<ListRunResult> results = CompareListRuns(
            shape, options_.ks, options_.limits, [&](int k) { runs_.ListRun(shape, k, output_); },
            output_);
        for (const ListRunResult& result : results) {
            std::vector<std::string> row = ListRunRow(shape, result, kListTarget);
            double fullWalk = walk.RunSeconds(result.k);
            row.push_back(Milliseconds(fullWalk));
            row.push_back(RatioText(fullWalk / result.findSeconds));
            lists_.Add(row);
        }
        int largest = LargestMeasured(results);
        if (largest > 0 && IsMemoryShape(shape)) MeasureMemory(shape, largest);
    }

    void MeasureMemory(const Shape& shape, int k) {
        std::fprintf(stderr, "  %s: peak memory of a list run of %d\n", shape.name.c_str(), k);
        PeakGrowth growth = MeasurePeakGrowth(shape, k, output_);
        memory_.Add({shape.description, Thousands(shape.files), Thousands(k),
                     Thousands(growth.bytes), RatioText(growth.bytesPerCandidate),
                     growth.bytesPerCandidate <= kBytesPerCandidateTarget ? "yes" : "no"});
    }

    void MeasureCopy(const Shape& source) {
        std::fprintf(stderr, "  copy run of %d\n", kCopyFiles);
        std::string destination = output_ + "/copies";
        auto emptyDestination = [&] {
            fs::remove_all(destination);
            fs::create_directories(destination);
            sync();
        };
        Contender ours{emptyDestination, [&] { runs_.CopyRun(source, kCopyFiles, destination); }};
        Contender cp{emptyDestination, [&] {
                         RunShell(FindShufPipeline(source.root, true, kCopyFiles) +
                                  " | xargs -d '\\n' cp -t " + ShellQuote(destination));
                     }};
        Comparison times = Alternate(ours, cp, options_.limits.rounds, options_.limits.slowSeconds);
        double ratio = times.ours / times.theirs;
        copy_.Add({source.description, Milliseconds(times.ours), Milliseconds(times.theirs),
                   RatioText(ratio), ratio <= kCopyTarget ? "yes" : "no"});
    }

    Options options_;
    tumblot::test::TempFolder temp_;
    std::string output_;
    EngineRuns runs_;
    Table walk_{{"shape", "files", "folders", "count ms", "lookup ms", "lookups timed"}};
    Table lists_ = [] {
        std::vector<std::string> headings = ListRunHeadings("run", kListTarget);
        headings.push_back("full walk ms (est.)");
        headings.push_back("full walk / find");
        return Table(headings);
    }();
    Table memory_{{"shape", "candidates", "K", "peak growth bytes", "bytes / candidate",
                   "within " + Thousands(kBytesPerCandidateTarget) + " bytes"}};
    Table copy_{{"copy", "run ms", "find \\| shuf \\| xargs cp ms", "ratio",
                 "within " + RatioText(kCopyTarget) + "×"}};
};

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc > 1 && std::strcmp(argv[1], kPeakMemoryMode) == 0)
            return RunPeakMemoryChild(argc - 2, argv + 2);
        if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
            PrintUsage();
            return 0;
        }
        Options options = ParseOptions(argc, argv);
        Bench bench(options);
        for (const std::string& shape : options.shapes) bench.Measure(shape);
        bench.Print();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tumblot_bench: %s\n", error.what());
        return 1;
    }
}
