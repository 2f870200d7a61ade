// SPDX-License-Identifier: MIT
// What a run takes beyond the documented draw and the command line sets: more patterns,
// exclusions, a seed, a dry run, playlists and a list written to the caller's writer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/list_output.h"
#include "engine/output_methods.h"
#include "engine/selection_run.h"
#include "platform/clock_random_generator.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/memory_platform.h"

namespace tumblot::test {
namespace {

struct Lines : TextWriter {
    std::vector<std::string> lines;
    void WriteLine(const std::string& line) override { lines.push_back(line); }
    void Close() override {}
};

std::set<std::string> AsSet(const std::vector<std::string>& lines) {
    return {lines.begin(), lines.end()};
}

// Eight files of 10 bytes, two of one name in two folders, and an empty destination.
void AddTree(MemoryFileSystem& fs) {
    for (const char* file : {"C:\\m\\a.mp3", "C:\\m\\b.JPG", "C:\\m\\c.txt", "C:\\m\\@eaDir\\x.mp3",
                             "C:\\m\\sub\\@EADIR\\y.mp3", "C:\\m\\sub\\d.mp3",
                             "C:\\m\\sub\\Thumbs.db", "C:\\m\\other\\d.mp3"})
        fs.AddFile(file, 10);
    fs.AddFolder("C:\\out");
}

class DrawOptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AddTree(platform.fs);
        window.folderName = "C:\\m";
        window.toFolder = "C:\\out";
        window.ext = "*.mp3";
        window.outIndex = IndexOfMethod(OutputMethod::List);
        window.counter = "100";
        window.subValue = 1;
        options.listOutput = &out;
    }

    RunOutcome Run(bool withReader = true) {
        Platform services = platform.Services();
        if (!withReader) services.folders = nullptr;
        return RunSelection(window, services, options);
    }

    MemoryPlatform platform;
    FakeMainWindow window;
    DrawOptions options;
    Lines out;
};

// Through the walk's index (the reader) and through the listing alone, in tree and in flat
// mode: a file matching any pattern is a candidate, and no excluded name is entered or
// taken, at any depth.
TEST_F(DrawOptionsTest, MorePatternsAndExclusionsAtAnyDepth) {
    options.morePatterns = {"*.jpg", "thumbs.*"};
    options.exclusions = {"@eadir", "thumbs.db", "other"};
    for (bool withReader : {true, false}) {
        out.lines.clear();
        window.subValue = 1;
        Run(withReader);
        EXPECT_EQ(AsSet(out.lines),
                  (std::set<std::string>{"C:\\m\\a.mp3", "C:\\m\\b.JPG", "C:\\m\\sub\\d.mp3"}))
            << withReader;
        out.lines.clear();
        window.subValue = 0;
        Run(withReader);
        EXPECT_EQ(AsSet(out.lines), (std::set<std::string>{"C:\\m\\a.mp3", "C:\\m\\b.JPG"}));
    }
}

TEST_F(DrawOptionsTest, WithoutOptionsEveryPatternMatchIsACandidate) {
    Run();
    EXPECT_EQ(out.lines.size(), 5u);
    EXPECT_EQ(platform.random.seeds, 1);
}

// The dry run names the files the copy run then copies, in draw order, also where two
// files of one name stand in two folders (the copy of the first refuses the second).
TEST_F(DrawOptionsTest, DryRunNamesWhatTheCopyRunCopies) {
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    window.counter = "5";
    options.dryRun = true;
    MemoryPlatform again;
    AddTree(again.fs);
    RunOutcome dry = Run();
    EXPECT_EQ(platform.fs.Names("C:\\out"), std::vector<std::string>{});
    // Five candidates, two of them named d.mp3: the copy of one refuses the other.
    EXPECT_EQ(out.lines.size(), 4u);
    EXPECT_EQ(dry.delivered, 4);

    DrawOptions real;
    FakeMainWindow copyWindow = window;
    RunOutcome copied = RunSelection(copyWindow, again.Services(), real);
    EXPECT_EQ(copied.delivered, 4);
    std::set<std::string> names;
    for (const std::string& path : out.lines) names.insert(path.substr(path.rfind('\\') + 1));
    std::vector<std::string> inDestination = again.fs.Names("C:\\out");
    EXPECT_EQ(names, AsSet(inDestination));
}

TEST_F(DrawOptionsTest, DryRunWithASizeLimitTellsTheTotal) {
    window.selectedOption = 1;
    window.limitUnit = kSizeUnit;
    window.counter = "0.0001";  // 104 bytes: every file of 10
    options.dryRun = true;
    RunOutcome outcome = Run();
    EXPECT_EQ(outcome.delivered, 5);
    EXPECT_FALSE(outcome.limitReached);
    ASSERT_FALSE(platform.dialogs.Messages().empty());
    EXPECT_NE(platform.dialogs.Messages().back().text.find("50"), std::string::npos);
}

// A run reports the seed it took, from the clock or fixed, and that seed on the same tree
// draws the same files in the same order, with either chance; a run that draws nothing
// reports none.
TEST_F(DrawOptionsTest, TheReportedSeedRepeatsTheDraw) {
    for (int i = 0; i < 30; ++i)
        platform.fs.AddFile("C:\\m\\many\\" + std::to_string(i) + ".mp3", 10);
    window.counter = "8";
    ClockRandomGenerator clockRandom;
    const Platform memory = platform.Services();
    const Platform seeded{memory.listing, memory.files, memory.processes, clockRandom,
                          memory.dialogs, memory.app,   memory.paths,     memory.registry,
                          memory.volumes, memory.clock, memory.changes,   memory.folders};
    for (bool perFolder : {false, true}) {
        options.perFolder = perFolder;
        options.seed.reset();
        out.lines.clear();
        const RunOutcome first = RunSelection(window, seeded, options);
        ASSERT_TRUE(first.seed);
        const std::vector<std::string> drawn = out.lines;
        ASSERT_EQ(drawn.size(), 8u);

        out.lines.clear();
        RunSelection(window, seeded, options);  // another seed from the clock between
        options.seed = first.seed;
        out.lines.clear();
        EXPECT_EQ(RunSelection(window, seeded, options).seed, first.seed);
        EXPECT_EQ(out.lines, drawn) << "per folder " << perFolder;
    }
    window.ext = "*.none";
    options.seed.reset();
    EXPECT_FALSE(RunSelection(window, seeded, options).seed);
}

TEST(ClockRandomGeneratorSeed, TheSameSeedGivesTheSameValues) {
    ClockRandomGenerator first;
    ClockRandomGenerator second;
    std::vector<float> a;
    std::vector<float> b;
    first.Seed(42);
    second.Seed(42);
    for (int i = 0; i < 100; ++i) {
        a.push_back(first.NextValue());
        b.push_back(second.NextValue());
    }
    EXPECT_EQ(a, b);
    second.Seed(42 + (std::uint64_t{1} << 32));
    EXPECT_NE(second.NextValue(), a.front());
}

// The playlists: #EXTM3U first, an #EXTINF line with the name before each path, the path
// absolute or relative to the playlist's folder; the plain list is the path alone.
TEST(ListOutput, PlaylistEntries) {
    WindowsPathStyle paths;
    struct Case {
        ListFormat format;
        std::vector<std::string> lines;
    };
    for (const Case& c : std::vector<Case>{
             {ListFormat::Paths, {"C:\\m\\live\\a.mp3"}},
             {ListFormat::PlaylistAbsolute, {"#EXTM3U", "#EXTINF:-1,a.mp3", "C:\\m\\live\\a.mp3"}},
             {ListFormat::PlaylistRelative, {"#EXTM3U", "#EXTINF:-1,a.mp3", "../live/a.mp3"}},
         }) {
        Lines list;
        WriteListHeader(list, c.format);
        WriteListEntry(list, c.format, "C:\\m\\", "C:\\m\\lists\\", "live\\a.mp3", "a.mp3", paths);
        EXPECT_EQ(list.lines, c.lines);
    }
    // A name beginning with "#" in the playlist's own folder would read as a comment.
    Lines list;
    WriteListEntry(list, ListFormat::PlaylistRelative, "C:\\m\\", "C:\\m\\", "#1.mp3", "#1.mp3",
                   paths);
    EXPECT_EQ(list.lines, (std::vector<std::string>{"#EXTINF:-1,#1.mp3", "./#1.mp3"}));
}

}  // namespace
}  // namespace tumblot::test
