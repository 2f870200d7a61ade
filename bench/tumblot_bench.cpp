// Measures the folder walk on generated trees, and whole list-method runs, against a bare
// readdir walk of the same folders in the same order (the floor), then prints the ratios.
//
//   tree:  about 30,000 files in about 1,500 folders, three levels deep
//   wide:  2,000 folders directly below the root with 15 files each
//   flat:  one folder of 1,000 files
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/folder_walk.h"
#include "engine/selection_run.h"
#include "platform/native_services.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using tumblot::FolderWalk;

constexpr int kLookupsPerCycle = 16;  // lookups spread evenly over the candidates

// ---- generated data --------------------------------------------------------------------

void WriteFiles(const std::string& folder, int count, const char* stem) {
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/%s %04d.mp3", stem, i);
        std::ofstream(folder + name) << "x";
    }
}

struct DataSet {
    std::string name;
    std::string rootPrefix;  // with its trailing "/"
    bool tree = true;
};

class Data {
  public:
    Data() {
        // 10 x 12 x 12 folders: 1,440 leaves of 20 files, 131 inner folders of 8 files.
        std::string tree = temp_.MakeFolder("tree");
        WriteFiles(tree, 8, "root");
        for (int a = 0; a < 10; ++a) {
            std::string level1 = tree + "/genre " + std::to_string(a);
            WriteFiles(level1, 8, "genre");
            for (int b = 0; b < 12; ++b) {
                std::string level2 = level1 + "/artist " + std::to_string(b);
                WriteFiles(level2, 8, "artist");
                for (int c = 0; c < 12; ++c)
                    WriteFiles(level2 + "/album " + std::to_string(c), 20, "track");
            }
        }
        std::string wide = temp_.MakeFolder("wide");
        for (int a = 0; a < 2000; ++a)
            WriteFiles(wide + "/artist " + std::to_string(a), 15, "song");
        std::string flat = temp_.MakeFolder("flat");
        WriteFiles(flat, 1000, "photo");
        output_ = temp_.MakeFolder("out");

        sets_ = {
            {"tree", tree + "/", true}, {"wide", wide + "/", true}, {"flat", flat + "/", false}};
    }

    const std::vector<DataSet>& Sets() const { return sets_; }
    const std::string& Output() const { return output_; }

  private:
    tumblot::test::TempFolder temp_;
    std::vector<DataSet> sets_;
    std::string output_;
};

Data& TheData() {
    static Data data;
    return data;
}

// ---- the floor: the walk's own folder order with readdir alone ---------------------------

bool IsFolderEntry(const dirent& entry) { return entry.d_type == DT_DIR && entry.d_name[0] != '.'; }

std::int32_t BareCountFolders(const std::string& prefix) {
    std::int32_t count = 0;
    DIR* folder = opendir(prefix.c_str());
    if (folder == nullptr) return 0;
    while (const dirent* entry = readdir(folder))
        if (IsFolderEntry(*entry)) ++count;
    closedir(folder);
    return count;
}

// Appends the k-th subfolder's name and "/" to the prefix.
void BareEnterFolder(std::string& prefix, std::int32_t k) {
    DIR* folder = opendir(prefix.c_str());
    while (const dirent* entry = readdir(folder)) {
        if (IsFolderEntry(*entry) && --k == 0) {
            prefix += entry->d_name;
            prefix += '/';
            break;
        }
    }
    closedir(folder);
}

// The n-th file in the walk's order (n beyond the last gives "" and the position reached is
// the count), listing every folder as often as the walk does.
std::string BareFind(const std::string& rootPrefix, std::int32_t n, std::int32_t* count = nullptr) {
    std::array<std::int32_t, 256> subCount{};
    std::string prefix = rootPrefix;
    int depth = 0;
    std::int32_t position = 0;
    subCount[0] = BareCountFolders(prefix);
    for (;;) {
        if (subCount[depth] > 0) {
            BareEnterFolder(prefix, subCount[depth]);
            subCount[++depth] = BareCountFolders(prefix);
            continue;
        }
        DIR* folder = opendir(prefix.c_str());
        while (const dirent* entry = readdir(folder)) {
            if (entry->d_type != DT_REG) continue;
            if (++position >= n) {
                std::string found = prefix + entry->d_name;
                closedir(folder);
                return found;
            }
        }
        closedir(folder);
        if (depth == 0) break;
        --subCount[--depth];
        prefix.erase(prefix.rfind('/', prefix.size() - 2) + 1);
    }
    if (count != nullptr) *count = position;
    return {};
}

std::string BareFindFlat(const std::string& folderPrefix, std::int32_t n,
                         std::int32_t* count = nullptr) {
    DIR* folder = opendir(folderPrefix.c_str());
    std::int32_t position = 0;
    std::string found;
    while (const dirent* entry = readdir(folder))
        if (entry->d_type == DT_REG && ++position == n) found = entry->d_name;
    closedir(folder);
    if (count != nullptr) *count = position;
    return found;
}

// ---- the measured system ----------------------------------------------------------------

std::unique_ptr<FolderWalk> MakeWalk(tumblot::NativeServices& services) {
    return std::make_unique<FolderWalk>(
        services.Listing(), services.Files(), [] { return std::string("*.*"); }, "/");
}

std::int32_t Count(FolderWalk& walk, const DataSet& set) {
    return set.tree ? walk.CountTreeFiles(set.rootPrefix)
                    : walk.CountFolderFiles(set.rootPrefix + "*.*");
}

std::string Find(FolderWalk& walk, const DataSet& set, std::int32_t n) {
    return set.tree ? walk.FindTreeFile(set.rootPrefix, n)
                    : walk.FindFolderFile(set.rootPrefix + "*.*", n);
}

std::int32_t BareCount(const DataSet& set) {
    std::int32_t count = 0;
    if (set.tree)
        BareFind(set.rootPrefix, INT32_MAX, &count);
    else
        BareFindFlat(set.rootPrefix, 0, &count);
    return count;
}

std::string BareLookup(const DataSet& set, std::int32_t n) {
    return set.tree ? BareFind(set.rootPrefix, n) : BareFindFlat(set.rootPrefix, n);
}

std::int32_t CycleNumber(std::int32_t count, std::int64_t iteration) {
    std::int64_t i = iteration % kLookupsPerCycle;
    return static_cast<std::int32_t>((2 * i + 1) * count / (2 * kLookupsPerCycle)) + 1;
}

// Draws the same numbers at every run, so the runs compare.
class SeededRandom : public tumblot::RandomGenerator {
  public:
    void SeedFromClock() override { engine_.seed(20240601); }
    float NextValue() override { return static_cast<float>(engine_() >> 8) / 16777216.0f; }

  private:
    std::mt19937 engine_;
};

// ---- benchmarks ---------------------------------------------------------------------------

void BM_Count(benchmark::State& state, DataSet set) {
    tumblot::NativeServices services;
    auto walk = MakeWalk(services);
    for (auto _ : state) benchmark::DoNotOptimize(Count(*walk, set));
}

void BM_FloorCount(benchmark::State& state, DataSet set) {
    for (auto _ : state) benchmark::DoNotOptimize(BareCount(set));
}

void BM_Lookup(benchmark::State& state, DataSet set) {
    tumblot::NativeServices services;
    auto walk = MakeWalk(services);
    std::int32_t count = Count(*walk, set);
    std::int64_t iteration = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Find(*walk, set, CycleNumber(count, iteration++)));
}

void BM_FloorLookup(benchmark::State& state, DataSet set) {
    std::int32_t count = BareCount(set);
    std::int64_t iteration = 0;
    for (auto _ : state) benchmark::DoNotOptimize(BareLookup(set, CycleNumber(count, iteration++)));
}

// A whole run of the list method with the file-count limit, subfolders searched; the name
// box is answered with a fresh list file name.
void BM_ListRun(benchmark::State& state, DataSet set) {
    tumblot::NativeServices services;
    SeededRandom random;
    tumblot::test::ScriptedDialogs dialogs;
    tumblot::Platform platform{services.Listing(),
                               services.Files(),
                               services.Processes(),
                               random,
                               dialogs,
                               services.App(),
                               services.Paths(),
                               services.SystemRegistry(),
                               services.SystemVolumes()};
    tumblot::test::FakeMainWindow window;
    window.folderName = set.rootPrefix;
    window.toFolder = TheData().Output();
    window.counter = std::to_string(state.range(0));
    window.outIndex = 2;
    window.subValue = set.tree ? 1 : 0;
    std::string listPath = TheData().Output() + "/List.txt";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(listPath);
        dialogs.textAnswers.push_back("List.txt");
        state.ResumeTiming();
        tumblot::RunSelection(window, platform);
    }
    if (!dialogs.Messages().empty()) state.SkipWithError(dialogs.Messages().front().text.c_str());
}

std::string NameWithoutIterations(const std::string& name) {
    return name.substr(0, name.find("/iterations:"));
}

// Keeps the mean time per iteration of every benchmark for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> milliseconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                milliseconds[NameWithoutIterations(run.benchmark_name())] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) *
                    1e3;
        ConsoleReporter::ReportRuns(runs);
    }
};

// The bare walk must visit the same files in the same order, or the floor means nothing.
bool FloorAgreesWithTheWalk(const DataSet& set) {
    tumblot::NativeServices services;
    auto walk = MakeWalk(services);
    std::int32_t count = Count(*walk, set);
    if (count != BareCount(set)) return false;
    for (std::int64_t i = 0; i < kLookupsPerCycle; i += 5) {
        std::int32_t n = CycleNumber(count, i);
        std::string expected = BareLookup(set, n);
        std::string found = Find(*walk, set, n);
        if (found != expected) return false;
    }
    return true;
}

void Register() {
    for (const DataSet& set : TheData().Sets()) {
        int cycles = set.tree ? 2 : 20;
        benchmark::RegisterBenchmark(("count/" + set.name).c_str(), BM_Count, set)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("floor_count/" + set.name).c_str(), BM_FloorCount, set)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("lookup/" + set.name).c_str(), BM_Lookup, set)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(cycles * kLookupsPerCycle);
        benchmark::RegisterBenchmark(("floor_lookup/" + set.name).c_str(), BM_FloorLookup, set)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(cycles * kLookupsPerCycle);
    }
    const DataSet& tree = TheData().Sets().front();
    for (int files : {10, 100, 1000})
        benchmark::RegisterBenchmark("list_run/tree", BM_ListRun, tree)
            ->Arg(files)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(files >= 1000 ? 1 : 3);
}

void PrintRatios(const RatioReporter& reporter) {
    auto time = [&](const std::string& name) {
        auto it = reporter.milliseconds.find(name);
        return it == reporter.milliseconds.end() ? 0.0 : it->second;
    };
    std::printf("\nratios to the bare readdir walk of the same folders (target: lookup <= 1.3)\n");
    for (const DataSet& set : TheData().Sets()) {
        double floorCount = time("floor_count/" + set.name);
        double floorLookup = time("floor_lookup/" + set.name);
        std::printf("  %-5s", set.name.c_str());
        if (floorCount > 0)
            std::printf("  count %9.3f ms, count/floor %.2f", time("count/" + set.name),
                        time("count/" + set.name) / floorCount);
        if (floorLookup > 0)
            std::printf("  lookup %9.3f ms, lookup/floor %.2f", time("lookup/" + set.name),
                        time("lookup/" + set.name) / floorLookup);
        std::printf("\n");
    }
    // A run of k files counts once and looks up k + 1 numbers (the last crosses the limit).
    const std::string tree = TheData().Sets().front().name;
    for (int files : {10, 100, 1000}) {
        double run = time("list_run/" + tree + "/" + std::to_string(files));
        double floor = time("floor_count/" + tree) + (files + 1) * time("floor_lookup/" + tree);
        if (run > 0 && floor > 0)
            std::printf("  list run of %4d files: %.1f ms, run/floor %.2f\n", files, run,
                        run / floor);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (const DataSet& set : TheData().Sets()) {
        if (!FloorAgreesWithTheWalk(set)) {
            std::fprintf(stderr, "the bare walk of %s differs from the folder walk\n",
                         set.name.c_str());
            return 1;
        }
    }
    Register();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
