// SPDX-License-Identifier: MIT
// Whole runs of the start button through the engine on the native platform, side by side in
// the same run with what a user would type instead: list runs against find | shuf (with the
// change watch and without one, warm and cold), a size-limit run against find | shuf | awk,
// copy runs against find | shuf | xargs cp and cp --sparse=auto, a copy into the target tree
// against the same copy elsewhere, the peak memory growth of a list run, and the full walk's
// count and lookup beside them. Run by hand; --help lists the options.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/command_line_rows.h"
#include "bench/engine_runs.h"
#include "bench/list_comparison.h"
#include "bench/measure.h"
#include "bench/peak_memory.h"
#include "bench/shapes.h"
#include "bench/slow_mount_shape.h"
#include "platform/descriptor_limit.h"
#include "tests/support/mounted_volume.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace tumblot::bench;
using tumblot::PosixFolderReader;
using tumblot::PosixReadAhead;
using tumblot::test::MountedVolume;

// A desktop session's soft descriptor limit, where the hard one is no higher.
constexpr rlim_t kDesktopDescriptorLimit = 1024;
// These targets are ratios of our time to the other side's: with 1.5, a run of 300 ms is within
// target against 200 ms, and one of 310 ms is not.
constexpr double kSizeTarget = 1.5;
constexpr double kCopyTarget = 1.2;
constexpr double kCopyInsideTarget = 1.5;
constexpr double kColdTarget = 1.2;
constexpr int kCopyFiles = 100;
constexpr int kCopyInsideFiles = 200;
// MeasureSize works with files of 1 MB each, so this number is also the count of files it expects
// both sides to list.
constexpr int kSizeLimitMegabytes = 500;
constexpr int kColdK = 100;
// The list runs with the options dialog's draws: their K, the runs that fill the history, the
// target.
constexpr int kOptionsK = 1000;
constexpr int kHistoryStep = 25000;
constexpr double kOptionsTarget = 1.5;
// The fill of a stick against cp of the same files.
constexpr const char* kStickSize = "1G";
constexpr double kFillTarget = 1.2;
// The shift works on a 64-bit value because 5 << 30 is 5,368,709,120, more than a 32-bit int can
// hold.
constexpr std::int64_t kSparseFileBytes = std::int64_t{5} << 30;
constexpr std::int64_t kDenseFileBytes = std::int64_t{1} << 30;
// The row that MeasureSparseCopy adds says "100 ms in" as fixed text, so that text has to change
// together with this value.
constexpr double kCloseAfterSeconds = 0.1;
// The command-line program, where it is built (not without Qt).
#ifdef TUMBLOT_CLI_PROGRAM
constexpr const char* kCommandLineProgram = TUMBLOT_CLI_PROGRAM;
#else
constexpr const char* kCommandLineProgram = "";
#endif
// The share that answers each look-up and listing 1 ms late, against find | shuf on it.
constexpr int kLateMicroseconds = 1000;
// Below 1, unlike the other targets: on the late share our run has to finish in half of find's
// time or less.
constexpr double kSlowMountTarget = 0.5;

// The history of no repeats across runs, in memory during a run.
constexpr double kBytesPerHistoryEntryTarget = 16;

// Without a change watch a list run may take this many times find | shuf: K up to 100, beyond.
double NoWatchTarget(int k) { return k <= 100 ? 3 : 5; }

std::string WithinText(double target) { return RatioText(target) + "×: "; }

// The cells of a comparison beside the first: our time, the ratio and whether it is
// within target; an estimate is neither.
std::vector<std::string> FurtherCells(const ListRunResult& result, double target) {
    // Above 1 means slower than find: 30 ms against 20 ms gives 1.5, within a target of 3. For a
    // run that was not made, oursSeconds holds the estimate, so the same division gives an
    // estimated ratio.
    double ratio = result.oursSeconds / result.findSeconds;
    if (!result.measured)
        return {"not run, est. " + Milliseconds(result.oursSeconds), "est. " + RatioText(ratio),
                "not measured"};
    return {Milliseconds(result.oursSeconds), RatioText(ratio),
            WithinText(target) + (ratio <= target ? "yes" : "no")};
}

// The peak memory growth a list run may take per candidate, on the shapes whose growth is
// measured (0 for the others): the index's records and the large folders' compressed names
// (16 bytes), and on a tree the small folders' names within their budget (16 more); with
// 48-byte random names, which no compression shortens, 64.
int MemoryTarget(const Shape& shape) {
    // The result also decides whether memory is measured: MeasureList skips MeasureMemory at 0, so
    // a new shape gets no memory row until its name is added here.
    if (shape.name == "flat") return 16;
    if (shape.name == "big" || shape.name == "music" || shape.name == "usrshare") return 32;
    if (shape.name == "names48") return 64;
    return 0;
}

// The soft limit of open descriptors lowered to a desktop session's for a scope, the hard
// one kept, and set back after it.
class DesktopDescriptorLimit {
  public:
    DesktopDescriptorLimit() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        // Starting from a copy of the saved limits keeps rlim_max unchanged, and an unprivileged
        // process may raise its soft limit again only up to that.
        struct rlimit lowered = saved_;
        // The smaller value wins, so the limit is never raised here: 4,096 becomes 1,024, while
        // 256 stays 256.
        lowered.rlim_cur = std::min(saved_.rlim_cur, kDesktopDescriptorLimit);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    // As a destructor this also runs when a comparison throws, so the lowered limit does not
    // outlive the scope it was meant for.
    ~DesktopDescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    // A copy would set the limit back at the end of its own scope, possibly while the first object
    // still needs it lowered.
    DesktopDescriptorLimit(const DesktopDescriptorLimit&) = delete;
    DesktopDescriptorLimit& operator=(const DesktopDescriptorLimit&) = delete;

  private:
    struct rlimit saved_ {};
};

// Bench::Measure has a branch for each of these names; one added here without a branch there would
// be handed to MakeListShape as a list shape. The usage text and the default set of shapes take
// new names from here by themselves.
const std::vector<std::string>& OtherCaseNames() {
    static const std::vector<std::string> names = {"size",    "copy", "copyinside", "sparse",
                                                   "options", "fill", "slowmount"};
    return names;
}

// What the command line chose, with the defaults for what it left out. The flag quick is kept
// beside the limits because KsOf needs it to leave out a shape's extra Ks, which no limit
// expresses. Without a value in readAhead.threads the reader's own thread counts hold.
struct Options {
    std::vector<std::string> shapes;
    std::vector<int> ks = {10, 100, 1000};
    RunLimits limits;
    bool quick = false;
    ReadAheadChoice readAhead;
};

// The three words are the ones PrintUsage lists. Anything else throws, which main turns into a
// message on stderr and exit status 1.
PosixFolderReader::ReadAhead ParseReadAhead(const std::string& value) {
    if (value == "never") return PosixFolderReader::ReadAhead::Never;
    if (value == "waiting") return PosixFolderReader::ReadAhead::WhenWaiting;
    if (value == "atonce") return PosixFolderReader::ReadAhead::AtOnce;
    throw std::invalid_argument("--read-ahead takes never, waiting or atonce: " + value);
}

void PrintUsage() {
    std::string shapes;
    for (const std::string& name : ListShapeNames()) shapes += name + ",";
    for (const std::string& name : OtherCaseNames()) shapes += name + ",";
    // Each name was added with a comma after it, so the last comma goes. The string cannot be
    // empty here, because OtherCaseNames has entries whatever the list shapes are.
    shapes.pop_back();
    std::printf(
        "tumblot_bench [--shapes=%s] [--ks=10,100,1000] [--rounds=3] [--budget=20] [--quick]\n"
        "              [--read-ahead=never|waiting|atonce] [--threads=N]\n"
        "  --budget:     seconds; a run estimated to take longer is not run, its estimate shown\n"
        "  --quick:      --ks=10,100 --rounds=1 --budget=5, no extra K\n"
        "  --read-ahead: when the count reads the tree ahead (waiting: once it waits for the\n"
        "                disk, or at once on a network or FUSE mount, as the program does)\n"
        "  --threads:    the read-ahead's threads (the program's: %d, %d on such a mount)\n",
        shapes.c_str(), PosixReadAhead::kThreads, PosixReadAhead::kShareThreads);
}

// Arguments are applied from left to right and a later one replaces an earlier: "--quick --ks=50"
// measures K = 50, while "--ks=50 --quick" ends with 10 and 100. The extra Ks stay out in both
// cases, since nothing sets quick back.
Options ParseOptions(int argc, char** argv) {
    Options options;
    // Without --shapes every case runs, the list shapes first and the others after them; a
    // --shapes value replaces this whole list and sets its own order.
    options.shapes = ListShapeNames();
    for (const std::string& name : OtherCaseNames()) options.shapes.push_back(name);
    for (int i = 1; i < argc; ++i) {
        // An empty result from OptionValue counts as no match, so an option is taken only when it
        // carries a value; otherwise the chain goes on to its end and throws.
        std::string value;
        if (ParseLimitOption(argv[i], options.limits)) {
            // ParseLimitOption has already applied what --quick means for the limits; the Ks are
            // not part of those, so they are set here.
            if (std::strcmp(argv[i], "--quick") == 0) {
                options.ks = {10, 100};
                options.quick = true;
            }
        } else if (!(value = OptionValue(argv[i], "--shapes=")).empty()) {
            options.shapes = SplitList(value);
        } else if (!(value = OptionValue(argv[i], "--read-ahead=")).empty()) {
            options.readAhead.when = ParseReadAhead(value);
        } else if (!(value = OptionValue(argv[i], "--threads=")).empty()) {
            options.readAhead.threads = ParseCount(value);
        } else if (!(value = OptionValue(argv[i], "--ks=")).empty()) {
            options.ks = ParseCounts(value);
        } else {
            PrintUsage();
            throw std::invalid_argument(std::string("unknown option: ") + argv[i]);
        }
    }
    return options;
}

// Folders for the sticks' images, in memory where /dev/shm is, removed with their images
// when the object goes (the sticks, unmounted before, are its own).
class ImageFolder {
  public:
    // mkdtemp writes the chosen letters over the six X's, so it needs the string's own writable
    // buffer, and name holds the real path afterwards. When it fails, the constructor throws, the
    // destructor does not run, and there is no folder to remove.
    ImageFolder() {
        std::string base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
        std::string name = base + "/tumblot-bench-XXXXXX";
        if (::mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("cannot make a folder in " + base);
        path_ = name;
    }
    // The overload with an error code does not throw for a file that cannot be removed; an
    // exception leaving a destructor would end the program.
    ~ImageFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ImageFolder(const ImageFolder&) = delete;
    ImageFolder& operator=(const ImageFolder&) = delete;

    std::string Make(const std::string& name) const {
        fs::create_directory(path_ + "/" + name);
        return path_ + "/" + name;
    }

  private:
    std::string path_;
};

// Removes what a folder holds, leaving the folder (a mount point) in place.
void EmptyFolder(const std::string& folder) {
    // The sync after the loop writes the deletions out while the stick is being prepared, rather
    // than leaving them to the sync at the end of the next fill or cp.
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    ::sync();
}

// The names come without their folder and in a set, so two sticks can be compared whatever order
// their directories list the files in.
std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Empties the page cache, as root may; false where it cannot.
bool DropCaches() {
    ::sync();
    // The sync before this matters because the kernel drops only clean pages; unwritten ones would
    // stay cached. Writing 3 frees the page cache together with the cached directory entries and
    // inodes.
    std::ofstream control("/proc/sys/vm/drop_caches");
    control << "3\n";
    // Until the flush the text only sits in the stream's buffer, so a write the kernel refuses
    // would not show in good(). A failed open shows there too, which is how a user other than root
    // gets false.
    control.flush();
    return control.good();
}

// st_blocks counts units of 512 bytes whatever the file system's block size is. The result is
// therefore the space the file takes up, in which holes count for nothing, and not its length; it
// is -1 when stat fails.
long long BytesAllocated(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_blocks) * 512 : -1;
}

// A file of `size` bytes holding 4 KB of data at its start, at 1 GB and at 4 GB, holes between.
void WriteSparseFile(const std::string& path, std::int64_t size) {
    // This creates the file, or empties an old one, and the temporary stream closes it at the end
    // of the statement. The open below passes no O_CREAT and relies on it; the single byte is then
    // overwritten by the first block.
    std::ofstream(path, std::ios::binary).put('\0');
    int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) throw std::runtime_error("cannot open " + path);
    std::string block(4096, 'd');
    bool written = true;
    // Offsets at or past the end are skipped: a size of 5 GB gets all three blocks, 12 KB of data,
    // while a size of exactly 1 GB gets only the first.
    for (std::int64_t offset : {std::int64_t{0}, std::int64_t{1} << 30, std::int64_t{4} << 30})
        if (offset < size)
            written = written && ::pwrite(fd, block.data(), block.size(), offset) ==
                                     static_cast<ssize_t>(block.size());
    // ftruncate extends the file to its full length without writing, which leaves the rest after
    // the last block a hole. It is skipped after a failed write, but the descriptor is closed in
    // either case before the error is thrown.
    written = written && ::ftruncate(fd, size) == 0;
    ::close(fd);
    if (!written) throw std::runtime_error("cannot write " + path);
}

// Holds everything one run of the bench shares: the options, a temporary folder for sources and
// output, the engine runner, and a table for each kind of comparison. Measure is called once for
// each shape and only adds rows and notes, with its progress on stderr; Print then writes the
// whole report to stdout.
class Bench {
  public:
    explicit Bench(Options options)
        : options_(std::move(options)), runs_(options_.readAhead), startLoad_(LoadAverage()) {
        // Lists, copies and find's output go here. Being outside the generated sources, they do
        // not become candidates of a later run.
        output_ = temp_.MakeFolder("out");
        std::fprintf(stderr, "load average at the start: %s\n", startLoad_.c_str());
    }

    // Each source is made just before its case is measured, so a case that was not asked for costs
    // nothing. A name that matches no branch is passed to MakeListShape, and "options" reuses the
    // list shape "big" as its source.
    void Measure(const std::string& shapeName) {
        std::fprintf(stderr, "generating %s\n", shapeName.c_str());
        if (shapeName == "copy")
            MeasureCopy(MakeCopySource(temp_.Path()));
        else if (shapeName == "size")
            MeasureSize(MakeSizedSource(temp_.Path()));
        else if (shapeName == "copyinside")
            MeasureCopyInside(MakeEqualNamesSource(temp_.Path()));
        else if (shapeName == "sparse")
            MeasureSparseCopy();
        else if (shapeName == "options")
            MeasureOptions(MakeListShape("big", temp_.Path()));
        else if (shapeName == "fill")
            MeasureFill(MakeFillSource(temp_.Path()));
        else if (shapeName == "slowmount")
            MeasureSlowMount();
        else
            MeasureList(MakeListShape(shapeName, temp_.Path()));
    }

    // The sections come in a fixed order, whatever order the shapes were measured in. The second
    // load average is taken here, after all measuring, so a large difference from the first one
    // hints that the machine was busy with something during the run.
    void Print() const {
        std::printf("\n%u cores; every time is the median of up to %d alternated rounds\n\n",
                    std::thread::hardware_concurrency(), options_.limits.rounds);
        std::printf("Load average (1, 5, 15 minutes) at the start: %s; at the end: %s\n\n",
                    startLoad_.c_str(), LoadAverage().c_str());
        std::printf("Read-ahead: %s, %s\n\n", ReadAheadName(), ReadAheadThreadsText().c_str());
        for (const std::string& note : notes_) std::printf("Note: %s\n\n", note.c_str());
        std::printf("The full walk (every lookup walks the folders from the root):\n\n");
        walk_.Print();
        std::printf(
            "List runs (method リスト, count limit K) against find | shuf -n K > file, with the "
            "change watch (within %s×, at K = 32,767 %s×) and with none offered (as where no "
            "watch can be set), at the soft descriptor limit the program raises to and at a "
            "desktop's 1,024 kept:\n\n",
            RatioText(ListTarget(1)).c_str(), RatioText(ListTarget(32767)).c_str());
        lists_.Print();
        std::printf("Size limit of %d MB, against find -printf '%%s %%p' | shuf | awk:\n\n",
                    kSizeLimitMegabytes);
        size_.Print();
        std::printf(
            "Cold cache (the page cache dropped before each side), list run of %d against "
            "find | shuf:\n\n",
            kColdK);
        cold_.Print();
        std::printf(
            "The music library through a FUSE mount that answers each look-up and listing "
            "%d ms late (names and attributes kept by the kernel for a second, listings while "
            "their folder's time stands), list runs against find | shuf on the same mount, "
            "each side started after what the kernel kept expired:\n\n",
            kLateMicroseconds / 1000);
        slowMount_.Print();
        std::printf("Peak resident memory growth during a list run, in a fresh process:\n\n");
        memory_.Print();
        std::printf(
            "List runs of %d with the options dialog's draws against find | shuf -n %d > "
            "file:\n\n",
            kOptionsK, kOptionsK);
        options_table_.Print();
        std::printf(
            "Peak resident memory growth of a list run of %d without repeats, with a history "
            "and without one, in a fresh process:\n\n",
            kOptionsK);
        historyMemory_.Print();
        std::printf(
            "Fill of a %sB stick (the options' fill, no reserve) from a music library, against "
            "cp -t of the files the fill chose into a second, empty stick of the same size; "
            "both sides end with sync:\n\n",
            kStickSize);
        fill_.Print();
        std::printf("Copy run against find | shuf -n %d | xargs cp -t DEST:\n\n", kCopyFiles);
        copy_.Print();
        std::printf(
            "Copy run of %d into a folder inside the target tree against the same copy into a "
            "folder elsewhere:\n\n",
            kCopyInsideFiles);
        copyInside_.Print();
        std::printf(
            "Copy of one sparse file against cp --sparse=auto, and a close during a "
            "large copy:\n\n");
        sparse_.Print();
        commandLine_.Print();
    }

  private:
    // Joins the Ks from the command line with the shape's extra ones: 10, 100, 1000 and an extra
    // 32767 give four runs, while with --quick the extra one is left out.
    std::vector<int> KsOf(const Shape& shape) const {
        std::vector<int> ks = options_.ks;
        if (!options_.quick) ks.insert(ks.end(), shape.extraKs.begin(), shape.extraKs.end());
        // A K given with --ks that is also the shape's own extra one is run once.
        std::sort(ks.begin(), ks.end());
        // std::unique removes only equal neighbours, so the sort has to come first: 10, 100, 100,
        // 1000 becomes 10, 100, 1000. It also leaves unused elements at the end, which erase cuts
        // off.
        ks.erase(std::unique(ks.begin(), ks.end()), ks.end());
        return ks;
    }

    // Compares the list run with find three times over the same Ks: with the change watch offered,
    // without it, and without it under the lowered descriptor limit. The three result lists are
    // then joined into one row for each K. Memory, cold-cache and command-line measurements follow
    // for the shapes that have them.
    void MeasureList(const Shape& shape) {
        if (shape.root.empty()) {
            notes_.push_back(shape.description +
                             " is absent on this machine: its rows are left out");
            return;
        }
        // The walk gets a quarter of the budget of a run, so 5 seconds where that is 20.
        WalkCost walk = MeasureFullWalk(shape, options_.limits.budgetSeconds / 4);
        walk_.Add({shape.description, Thousands(shape.files), Thousands(shape.folders),
                   Milliseconds(walk.countSeconds), Milliseconds(walk.lookupSeconds),
                   std::to_string(walk.lookups)});
        std::vector<int> ks = KsOf(shape);
        std::vector<ListRunResult> results = CompareListRuns(
            shape, ks, options_.limits, [&](int k) { runs_.ListRun(shape, k, output_); }, output_);
        std::fprintf(stderr, "  %s: the same without a change watch\n", shape.name.c_str());
        // The last argument is what withholds the change watch. The same lambda serves the round
        // at the desktop's descriptor limit, so those two differ in the limit alone.
        auto unwatchedRun = [&](int k) { runs_.ListRun(shape, k, output_, false); };
        std::vector<ListRunResult> unwatched =
            CompareListRuns(shape, ks, options_.limits, unwatchedRun, output_);
        std::fprintf(stderr, "  %s: the same at a soft descriptor limit of %d\n",
                     shape.name.c_str(), static_cast<int>(kDesktopDescriptorLimit));
        std::vector<ListRunResult> desktop;
        {
            // The block around this object ends the lowered limit right after the comparison;
            // without it the memory, cold and command-line measurements below would run under it
            // too.
            DesktopDescriptorLimit limit;
            desktop = CompareListRuns(shape, ks, options_.limits, unwatchedRun, output_);
        }
        for (std::size_t i = 0; i < results.size(); ++i) {
            // All three comparisons were given the same ks, and the loop relies on their results
            // being in the same order, so that index i stands for one K in each.
            std::vector<std::string> row = ListRunRow(shape, results[i], ListTarget(results[i].k));
            for (const ListRunResult* bare : {&unwatched[i], &desktop[i]}) {
                // The target depends on K, 3 up to K = 100 and 5 beyond, so it is written into
                // each cell and not into the heading.
                std::vector<std::string> cells = FurtherCells(*bare, NoWatchTarget(bare->k));
                row.insert(row.end(), cells.begin(), cells.end());
            }
            lists_.Add(row);
        }
        int largest = LargestMeasured(results);
        // The memory run is made only when some K was measured and the shape has a target. Its K
        // is capped: a largest K of 32,767 is measured with 1,000, one of 100 with 100.
        if (largest > 0 && MemoryTarget(shape) > 0) MeasureMemory(shape, std::min(largest, 1000));
        if (shape.name == "big") MeasureCold(shape);
        MeasureCommandLine(shape, ks);
    }

    // The command line's rows, where the program is built.
    void MeasureCommandLine(const Shape& shape, const std::vector<int>& ks) {
        if (std::string(kCommandLineProgram).empty()) return;
        // The fixed cost does not depend on the shape, so it is measured with the first shape that
        // reaches this point and not again.
        if (!commandLineFixed_) {
            commandLine_.MeasureFixedCost(temp_.Path(), options_.limits);
            commandLineFixed_ = true;
        }
        commandLine_.MeasureList(shape, ks, options_.limits, output_);
        // The order of the tests matters: DropCaches really empties the cache, so it is tried
        // last, and only for the right shape and as root. Its result tells whether the cold rows
        // can be measured at all.
        if (shape.name == "big" && ::geteuid() == 0 && DropCaches())
            commandLine_.MeasureCold(shape, kColdK, options_.limits, output_, DropCaches);
    }

    // No repeats with a history holding half the tree, and each folder the same chance.
    void MeasureOptions(const Shape& shape) {
        tumblot::DrawOptions noRepeat;
        noRepeat.noRepeat = true;
        // With half the files in the history, the other half is left for the timed runs to draw
        // from. The division rounds down, so 100,001 files give 50,000.
        const int half = shape.files / 2;
        std::fprintf(stderr, "  options: a history of %d files\n", half);
        const std::string state = runs_.StateDirectory();
        // rfind with position 0 tests for a prefix. The paths are collected before they are
        // returned, so the callers can remove the files without changing a directory that is still
        // being read.
        auto histories = [&state] {
            std::vector<fs::path> found;
            for (const auto& entry : fs::directory_iterator(state))
                if (entry.path().filename().string().rfind("History-", 0) == 0)
                    found.push_back(entry.path());
            return found;
        };
        // Old histories go first, so that the one taken below comes from the fills that follow.
        for (const fs::path& old : histories()) fs::remove(old);
        // Each run draws files the runs before it did not, so the history grows by a full step
        // each time: for half = 60,000 the runs draw 25,000, 25,000 and 10,000. The second minimum
        // keeps the last step from going past half.
        for (int drawn = 0; drawn < half; drawn += kHistoryStep)
            runs_.OptionsListRun(shape, std::min(kHistoryStep, half - drawn),
                                 std::min(kHistoryStep, half - drawn), output_, noRepeat);
        // at() throws when the fills have left no history, which ends the case here instead of
        // timing runs that have none.
        const fs::path history = histories().at(0);
        // The timed runs add their own draws to the history, so a copy is kept and put back before
        // each one. Without it the history would grow by up to 1,000 entries a round and later
        // rounds would do more work. The copy's name lacks the "History-" prefix, so histories()
        // passes over it.
        const fs::path kept = fs::path(output_) / "history.kept";
        fs::copy_file(history, kept, fs::copy_options::overwrite_existing);
        const std::string findOutput = output_ + "/find.txt";
        // This find side needs no preparation and serves all three comparisons of this method, so
        // their rows share the same yardstick.
        Contender find{
            {}, [&] {
                RunShell(FindShufPipeline(shape.root, shape.tree, kOptionsK, shape.pattern) +
                         " > " + ShellQuote(findOutput));
            }};
        Contender withHistory{
            [&] { fs::copy_file(kept, history, fs::copy_options::overwrite_existing); },
            [&] { runs_.OptionsListRun(shape, kOptionsK, kOptionsK, output_, noRepeat); }};
        Comparison times =
            Alternate(withHistory, find, options_.limits.rounds, options_.limits.slowSeconds);
        // The history's own memory: the growth of the same run with it and without one.
        fs::copy_file(kept, history, fs::copy_options::overwrite_existing);
        const PeakGrowth held = MeasurePeakGrowth(shape, kOptionsK, output_, true);
        // Only the file goes; the last argument of both measurements stays true, so the two runs
        // differ in the history alone.
        fs::remove(history);
        const PeakGrowth none = MeasurePeakGrowth(shape, kOptionsK, output_, true);
        // The subtraction cancels what the list run takes anyway. For example, 1,600,000 bytes
        // more with a history of 100,000 entries is 16 bytes an entry, which is still within
        // target. The cast comes before the division, so the fraction is kept.
        const double perEntry = static_cast<double>(held.bytes - none.bytes) / half;
        historyMemory_.Add({shape.description, Thousands(half), Thousands(held.bytes),
                            Thousands(none.bytes), RatioText(perEntry),
                            perEntry <= kBytesPerHistoryEntryTarget ? "yes" : "no"});
        options_table_.Add(
            ComparisonRow({shape.description, "no repeats, history of " + Thousands(half)}, times,
                          kOptionsTarget));
        // The plain run without draw options, timed on the same tree and K, shows how much of the
        // other two rows is due to their options.
        Contender documented{{}, [&] { runs_.ListRun(shape, kOptionsK, output_); }};
        times = Alternate(documented, find, options_.limits.rounds, options_.limits.slowSeconds);
        options_table_.Add(ComparisonRow({shape.description, "none (the documented draw)"}, times,
                                         kOptionsTarget));
        tumblot::DrawOptions perFolder;
        perFolder.perFolder = true;
        Contender eachFolder{
            {}, [&] { runs_.OptionsListRun(shape, kOptionsK, kOptionsK, output_, perFolder); }};
        times = Alternate(eachFolder, find, options_.limits.rounds, options_.limits.slowSeconds);
        options_table_.Add(ComparisonRow({shape.description, "each folder the same chance"}, times,
                                         kOptionsTarget));
        // Leaves no history behind in the state directory, which later cases use through the same
        // runs_ object.
        for (const fs::path& left : histories()) fs::remove(left);
    }

    // Two sticks of one size, each an exFAT image in memory (/dev/shm, so that both sides
    // measure the copy through the stick's driver, not the disk under the image) mounted
    // with exfat-fuse, or a tmpfs of that size where no image can be had.
    void MeasureFill(const Shape& source) {
        std::fprintf(stderr, "  fill of a %sB stick\n", kStickSize);
        // Declared before the two sticks, so destroyed after them: they are unmounted first, and
        // only then are their folders removed. The other way round, the removal would go into file
        // systems still mounted.
        ImageFolder images;
        std::string whyNot;
        std::string medium = "exFAT image";
        std::unique_ptr<MountedVolume> ours =
            MountedVolume::ExFat(images.Make("ours"), whyNot, kStickSize);
        std::unique_ptr<MountedVolume> theirs =
            MountedVolume::ExFat(images.Make("theirs"), whyNot, kStickSize);
        if (!ours || !theirs) {
            // The reason is noted before the tmpfs attempts below are handed the same string,
            // since they may replace its text.
            notes_.push_back("no exFAT stick image (" + whyNot + "): the fill runs on a tmpfs");
            medium = "tmpfs";
            // When only one exFAT stick came up, it is replaced as well, so both sides write to
            // the same kind of medium. The new volume is made before the assignment lets go of the
            // old one, so it gets a folder of its own.
            ours = MountedVolume::Tmpfs(images.Make("ours-tmpfs"), kStickSize, whyNot);
            theirs = MountedVolume::Tmpfs(images.Make("theirs-tmpfs"), kStickSize, whyNot);
        }
        if (!ours || !theirs) {
            notes_.push_back("the fill needs a stick of " + std::string(kStickSize) + "B (" +
                             whyNot + "): left out");
            return;
        }
        const std::string stick = ours->Path();
        const std::string second = theirs->Path();
        // The sync belongs to the timed work, as on the cp side; without it, data still waiting in
        // the page cache would not be counted.
        auto fill = [&] {
            runs_.FillRun(source, stick);
            ::sync();
        };
        // This first fill is not timed. It only shows which files the engine chooses, and the list
        // for cp is made from them.
        EmptyFolder(stick);
        fill();
        // The seeded draw chooses the same files at every run: those cp copies.
        const std::string chosen = output_ + "/chosen";
        const std::set<std::string> names = NamesIn(stick);
        std::int64_t bytes = 0;
        {
            // The block closes the stream, and so writes its last buffered part, before xargs
            // reads the list.
            std::ofstream list(chosen, std::ios::binary);
            for (const auto& entry : fs::recursive_directory_iterator(source.root)) {
                // Files are recognised by name alone, so the source must not hold the same name in
                // two folders: both would be listed, though the fill may have chosen one.
                if (!entry.is_regular_file() || !names.count(entry.path().filename().string()))
                    continue;
                // Names end with a zero byte, as xargs -0 expects, so blanks, quotes and line
                // breaks in them do no harm.
                list << entry.path().string() << '\0';
                bytes += static_cast<std::int64_t>(entry.file_size());
            }
        }
        Contender fillRun{[&] { EmptyFolder(stick); }, fill};
        Contender cp{[&] { EmptyFolder(second); },
                     [&] {
                         RunShell("xargs -0 cp -t " + ShellQuote(second) + " < " +
                                  ShellQuote(chosen) + " && sync");
                     }};
        Comparison times =
            Alternate(fillRun, cp, options_.limits.rounds, options_.limits.slowSeconds);
        // The sticks are emptied before a run and not after it, so the files of the last round are
        // still there to check. If the two sides held other files than the first fill, their times
        // would stand for different work, so the bench stops with an error.
        if (NamesIn(stick) != names || NamesIn(second) != names)
            throw std::runtime_error("the fill runs and cp left other files on the sticks");
        fill_.Add(ComparisonRow(
            {source.description, medium, Thousands(source.files),
             Thousands(static_cast<long long>(names.size())), Thousands(bytes / (1024 * 1024))},
            times, kFillTarget));
        EmptyFolder(stick);
        EmptyFolder(second);
    }

    const char* ReadAheadName() const {
        switch (options_.readAhead.when) {
            case PosixFolderReader::ReadAhead::Never:
                return "never";
            case PosixFolderReader::ReadAhead::AtOnce:
                return "at once";
            case PosixFolderReader::ReadAhead::WhenWaiting:
                break;
        }
        return "once the count waits for the disk, at once on a network or FUSE mount";
    }

    // One --threads number holds on any file system, while the defaults differ between local and
    // shared ones, which is why only the second text names two numbers.
    std::string ReadAheadThreadsText() const {
        if (options_.readAhead.threads)
            return std::to_string(*options_.readAhead.threads) + " threads";
        return std::to_string(PosixReadAhead::kThreads) + " threads, " +
               std::to_string(PosixReadAhead::kShareThreads) + " on a network or FUSE mount";
    }

    // The music library served through the late share (slow_mount.cpp), mounted for these
    // runs alone: with the change watch offered, as the program runs, which the share's
    // folders refuse, so they go by their times.
    void MeasureSlowMount() {
        if (SlowMountProgram().empty() || ::geteuid() != 0) {
            notes_.push_back(
                "the late share needs tumblot_slow_mount (built with libfuse3) and root to "
                "mount it: left out");
            return;
        }
        Shape source = MakeListShape("music", temp_.MakeFolder("share-source"));
        // The copy keeps the pattern, the counts and everything else, but its root is the mount
        // point. Both sides then read through the share, while source.root remains the folder that
        // is served.
        Shape shape = source;
        shape.name = "slowmount";
        shape.description = "music library, 1 ms late";
        shape.root = temp_.Path() + "/share";
        // The constructor creates the mount point and returns only once the mount stands. The
        // object lives until the end of the method, so the share is also unmounted when a
        // comparison throws. If the mount does not come up, the exception reaches main and no
        // report is printed.
        SlowMount mount(source.root, shape.root, kLateMicroseconds);
        // The index holds every name of the library, so a run costs its count whatever its
        // K: no estimate from the draws holds the larger K back.
        RunLimits limits = options_.limits;
        // No estimate exceeds infinity, so both Ks are really measured. The change is made to a
        // copy, which leaves the budget of the other cases as it was.
        limits.budgetSeconds = std::numeric_limits<double>::infinity();
        // Each run of either side waits for what the run before made the kernel keep to
        // expire, so neither finds the other's names and attributes at hand.
        auto expire = [] {
            // 1.1 seconds: the second for which the kernel keeps names and attributes, plus a
            // tenth as a margin.
            std::this_thread::sleep_for(std::chrono::duration<double>(kSlowMountExpirySeconds));
        };
        std::vector<ListRunResult> results = CompareListRuns(
            shape, {100, 1000}, limits, [&](int k) { runs_.ListRun(shape, k, output_); }, output_,
            expire);
        for (const ListRunResult& result : results)
            slowMount_.Add(ListRunRow(shape, result, kSlowMountTarget));
    }

    void MeasureMemory(const Shape& shape, int k) {
        std::fprintf(stderr, "  %s: peak memory of a list run of %d\n", shape.name.c_str(), k);
        // The growth is what a list run adds to its process's peak memory, in bytes and for each
        // candidate. A value equal to the target is still within it: 32 bytes a candidate pass a
        // target of 32.
        PeakGrowth growth = MeasurePeakGrowth(shape, k, output_);
        int target = MemoryTarget(shape);
        memory_.Add(
            {shape.description, Thousands(shape.files), Thousands(k), Thousands(growth.bytes),
             RatioText(growth.bytesPerCandidate),
             Thousands(target) + ": " + (growth.bytesPerCandidate <= target ? "yes" : "no")});
    }

    void MeasureCold(const Shape& shape) {
        // DropCaches is called once as a trial, after the cheap test for root, so that a machine
        // where it fails gets a note instead of rows measured on a warm cache.
        if (::geteuid() != 0 || !DropCaches()) {
            notes_.push_back("the cold-cache run needs root (to drop the page cache): left out");
            return;
        }
        std::fprintf(stderr, "  %s: cold-cache list run of %d\n", shape.name.c_str(), kColdK);
        std::string findOutput = output_ + "/find.txt";
        // DropCaches is the preparation on both sides, so neither one profits from what the other
        // has just read. Its result is not looked at there; the trial above has shown that it
        // works.
        Contender ours{DropCaches, [&] { runs_.ListRun(shape, kColdK, output_); }};
        Contender find{
            DropCaches, [&] {
                RunShell(FindShufPipeline(shape.root, shape.tree, kColdK, shape.pattern) + " > " +
                         ShellQuote(findOutput));
            }};
        Comparison times =
            AlternateWarm(ours, find, options_.limits.rounds, options_.limits.slowSeconds);
        cold_.Add(ComparisonRow({shape.description, Thousands(kColdK)}, times, kColdTarget));
    }

    void MeasureSize(const Shape& source) {
        std::fprintf(stderr, "  size-limit run of %d MB\n", kSizeLimitMegabytes);
        const int files = kSizeLimitMegabytes;  // of 1 MB each
        std::string findOutput = output_ + "/find.txt";
        Contender ours{nullptr,
                       [&] { runs_.SizeRun(source, kSizeLimitMegabytes, files, output_); }};
        Contender awk{nullptr, [&] {
                          // find prints size and path, and awk adds up the sizes and stops at the
                          // first file that would take the sum over the limit, before printing it.
                          // The limit is 500 << 20 = 524,288,000 bytes, so 500 files of 1,048,576
                          // bytes fit exactly: the last one reaches the limit without exceeding
                          // it. The sub then strips the size, leaving the path.
                          RunShell("find " + ShellQuote(source.root) + " -type f -name " +
                                   ShellQuote(source.pattern) +
                                   " -printf '%s %p\\n' | shuf | awk -v limit=" +
                                   std::to_string(std::int64_t{kSizeLimitMegabytes} << 20) +
                                   " '{ total += $1; if (total > limit) exit; "
                                   "sub(/^[0-9]+ /, \"\"); print }' > " +
                                   ShellQuote(findOutput));
                      }};
        Comparison times =
            Alternate(ours, awk, options_.limits.rounds, options_.limits.slowSeconds);
        // find's output is left from the last round. Another count than 500 means that the limit
        // cut elsewhere than planned, and the times would then compare unequal work.
        if (LineCount(findOutput) != files)
            throw std::runtime_error("find | shuf | awk listed another number of files");
        size_.Add(ComparisonRow({source.description, Thousands(files)}, times, kSizeTarget));
    }

    void MeasureCopy(const Shape& source) {
        std::fprintf(stderr, "  copy run of %d\n", kCopyFiles);
        std::string destination = output_ + "/copies";
        auto emptyDestination = [&] {
            fs::remove_all(destination);
            fs::create_directories(destination);
            // Writes out the removal, and what the side before left unwritten, ahead of the next
            // run, so that one side's disk work does not slow the other.
            sync();
        };
        Contender ours{emptyDestination, [&] { runs_.CopyRun(source, kCopyFiles, destination); }};
        Contender cp{emptyDestination, [&] {
                         // With a line break as the only separator, xargs keeps names with blanks
                         // or quotes whole; by default it would split them.
                         RunShell(FindShufPipeline(source.root, true, kCopyFiles, source.pattern) +
                                  " | xargs -d '\\n' cp -t " + ShellQuote(destination));
                     }};
        Comparison times = Alternate(ours, cp, options_.limits.rounds, options_.limits.slowSeconds);
        copy_.Add(ComparisonRow({source.description}, times, kCopyTarget));
    }

    // The copy into the tree runs in a child process, stopped at the budget: without an
    // index that survives the run's own copies it can take hours. The copy elsewhere runs
    // in a child too, so that both sides pay the same for the process.
    void MeasureCopyInside(const Shape& source) {
        std::fprintf(stderr, "  copy run of %d inside the target tree\n", kCopyInsideFiles);
        // This folder lies in the tree the run draws from, so the run's own copies change that
        // tree while it is working. The folder elsewhere holds the same copies without this
        // effect, and the ratio shows its cost.
        std::string inside = source.root + "/copies";
        std::string elsewhere = output_ + "/copies";
        auto empty = [](const std::string& folder) {
            fs::remove_all(folder);
            fs::create_directories(folder);
            sync();
        };
        auto copyInto = [&](const std::string& folder) {
            runs_.CopyRun(source, kCopyInsideFiles, folder);
        };
        std::vector<double> elsewhereTimes;
        std::vector<double> insideTimes;
        bool stopped = false;
        // There is one round more than asked for: with 3 rounds, round 0 runs both sides without
        // recording a time, and rounds 1 to 3 give three times each. The loop ends early once a
        // copy into the tree was stopped.
        for (int round = 0; round <= options_.limits.rounds && !stopped; ++round) {
            empty(elsewhere);
            // No value means that the child was stopped at the budget. For this side that is an
            // error, since without its time there is nothing to compare the copy into the tree
            // with.
            std::optional<double> seconds =
                SecondsInChild([&] { copyInto(elsewhere); }, options_.limits.budgetSeconds);
            if (!seconds) throw std::runtime_error("the copy elsewhere went beyond the budget");
            if (round > 0) elsewhereTimes.push_back(*seconds);  // the first one warms the caches
            empty(inside);
            std::optional<double> insideSeconds =
                SecondsInChild([&] { copyInto(inside); }, options_.limits.budgetSeconds);
            // Takes the copies out of the source again, including the partial set a stopped child
            // leaves, so that they are not among the candidates of the next round.
            fs::remove_all(inside);
            if (!insideSeconds) stopped = true;
            if (round > 0 && insideSeconds) insideTimes.push_back(*insideSeconds);
        }
        double elsewhereMedian = elsewhereTimes.empty() ? 0 : Median(elsewhereTimes);
        if (stopped) {
            copyInside_.Add({source.description, Thousands(kCopyInsideFiles),
                             "stopped after " + Milliseconds(options_.limits.budgetSeconds),
                             Milliseconds(elsewhereMedian),
                             "> " + RatioText(options_.limits.budgetSeconds / elsewhereMedian),
                             "no"});
            return;
        }
        copyInside_.Add(ComparisonRow({source.description, Thousands(kCopyInsideFiles)},
                                      Comparison{Median(insideTimes), elsewhereMedian},
                                      kCopyInsideTarget));
    }

    void MeasureSparseCopy() {
        std::string folder = temp_.MakeFolder("sparse");
        std::string destination = output_ + "/sparse-copies";
        Shape source{"sparse", "5 GB sparse file, 12 KB of data", folder, false, 1};
        // Has to match disc.iso, the one file written into the folder, or the run would find
        // nothing to copy.
        source.pattern = "*.iso";
        WriteSparseFile(folder + "/disc.iso", kSparseFileBytes);
        auto emptyDestination = [&] {
            fs::remove_all(destination);
            fs::create_directories(destination);
        };
        std::fprintf(stderr, "  copy of a 5 GB sparse file\n");
        // Both sides copy to the same path, and it is emptied before each run, so each side notes
        // its copy's space right after making it. After the last round these hold the sizes of the
        // final copies.
        long long oursAllocated = 0;
        long long cpAllocated = 0;
        Contender ours{emptyDestination, [&] {
                           runs_.CopyRun(source, 1, destination);
                           oursAllocated = BytesAllocated(destination + "/disc.iso");
                       }};
        Contender cp{emptyDestination, [&] {
                         RunShell("cp --sparse=auto " + ShellQuote(folder + "/disc.iso") + " " +
                                  ShellQuote(destination));
                         cpAllocated = BytesAllocated(destination + "/disc.iso");
                     }};
        Comparison times = Alternate(ours, cp, options_.limits.rounds, options_.limits.slowSeconds);
        double ratio = times.ours / times.theirs;
        long long sourceAllocated = BytesAllocated(folder + "/disc.iso");
        // The verdict goes by space and not by time: our copy may take up no more than the source
        // does. A copy that wrote the holes out as zeros would take up the full 5 GB and give
        // "no".
        sparse_.Add({source.description, Milliseconds(times.ours), Milliseconds(times.theirs),
                     RatioText(ratio), Thousands(sourceAllocated), Thousands(oursAllocated),
                     Thousands(cpAllocated), oursAllocated <= sourceAllocated ? "yes" : "no"});
        fs::remove_all(folder);

        std::fprintf(stderr, "  a close during the copy of a 1 GB file\n");
        std::string dense = temp_.MakeFolder("dense");
        // Random bytes leave no holes and no runs of zeros to skip, so this copy has to move the
        // whole gigabyte.
        RunShell("head -c " + std::to_string(kDenseFileBytes) + " /dev/urandom > " +
                 ShellQuote(dense + "/disc.iso"));
        Shape denseSource{"dense", "1 GB file, close asked 100 ms in", dense, false, 1};
        denseSource.pattern = "*.iso";
        // The copy of the sparse file is still in the destination, under the same name disc.iso
        // that this run is about to write.
        emptyDestination();
        double answered = runs_.CopyRunClosedAfter(denseSource, kCloseAfterSeconds, destination);
        // This row has no counterpart from cp, so its cells for time and size stay empty. The last
        // cell says whether the run ended less than a second after the close was asked for.
        sparse_.Add({denseSource.description,
                     "run ended " + Milliseconds(answered) + " after the close", "", "", "",
                     "nothing left", "", answered < 1 ? "yes" : "no"});
        fs::remove_all(dense);
        fs::remove_all(destination);
    }

    // Members are initialised in the order of declaration, and runs_ takes its read-ahead choice
    // from options_, so options_ has to stay above it.
    Options options_;
    tumblot::test::TempFolder temp_;
    std::string output_;
    EngineRuns runs_;
    std::string startLoad_;
    std::vector<std::string> notes_;
    CommandLineRows commandLine_{kCommandLineProgram};
    // Set after the first measurement of the command line's fixed cost, so that MeasureCommandLine
    // does not repeat it for each shape.
    bool commandLineFixed_ = false;
    Table walk_{{"shape", "files", "folders", "count ms", "lookup ms", "lookups timed"}};
    // The last heading from ListRunHeadings is replaced by a plain "within", because this table's
    // target varies with K and stands in the cells. The six headings added after it match the
    // three cells of FurtherCells, first without a watch and then at the limit of 1,024, in the
    // order MeasureList appends them.
    Table lists_ = [] {
        std::vector<std::string> headings = ListRunHeadings("run", ListTarget(1));
        headings.back() = "within";
        headings.insert(headings.end(), {"no watch ms", "no watch / find", "within",
                                         "no watch, 1,024 ms", "1,024 / find", "within"});
        return Table(headings);
    }();
    Table slowMount_{ListRunHeadings("run", kSlowMountTarget)};
    // The bars carry a backslash because a bare one would end the cell in a Markdown table.
    Table size_{{"shape", "files listed", "run ms", "find \\| shuf \\| awk ms", "ratio",
                 "within " + RatioText(kSizeTarget) + "×"}};
    Table cold_{{"shape", "K", "run ms", "find \\| shuf ms", "ratio",
                 "within " + RatioText(kColdTarget) + "×"}};
    Table memory_{{"shape", "candidates", "K", "peak growth bytes", "bytes / candidate",
                   "within bytes / candidate"}};
    Table options_table_{{"shape", "draw", "run ms", "find \\| shuf ms", "ratio",
                          "within " + RatioText(kOptionsTarget) + "×"}};
    Table historyMemory_{{"shape", "history entries", "growth with it", "growth without",
                          "bytes / entry",
                          "within " + Thousands(kBytesPerHistoryEntryTarget) + " bytes"}};
    Table fill_{{"source", "stick", "files", "files filled", "MB filled", "run ms", "cp ms",
                 "ratio", "within " + RatioText(kFillTarget) + "×"}};
    Table copy_{{"copy", "run ms", "find \\| shuf \\| xargs cp ms", "ratio",
                 "within " + RatioText(kCopyTarget) + "×"}};
    Table copyInside_{{"source", "copies", "inside the tree ms", "elsewhere ms", "ratio",
                       "within " + RatioText(kCopyInsideTarget) + "×"}};
    // The last column serves two kinds of row: whether the sparse copy kept its holes, and whether
    // a close was answered within a second.
    Table sparse_{{"copy", "run ms", "cp ms", "ratio", "source bytes used", "copy bytes used",
                   "cp's copy bytes used", "sparse / answered"}};
};

}  // namespace

int main(int argc, char** argv) {
    try {
        // Handled before the descriptor limit is raised and the options are read, so the measuring
        // child goes straight to its work. It gets the arguments that follow the mode's name.
        if (argc > 1 && std::strcmp(argv[1], kPeakMemoryMode) == 0)
            return RunPeakMemoryChild(argc - 2, argv + 2);
        // Recognised only as the first argument, and ends with status 0.
        if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
            PrintUsage();
            return 0;
        }
        // As the program does at its start.
        tumblot::RaiseDescriptorLimit();
        Options options = ParseOptions(argc, argv);
        Bench bench(options);
        // The shapes run in the order given, and the report comes after the last one. An exception
        // from any of them goes straight to the catch below, so the rows gathered until then are
        // not printed and the status is 1.
        for (const std::string& shape : options.shapes) bench.Measure(shape);
        bench.Print();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tumblot_bench: %s\n", error.what());
        return 1;
    }
}
