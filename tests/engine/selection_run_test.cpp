// SPDX-License-Identifier: MIT
#include "engine/selection_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/error_message.h"
#include "engine/output_methods.h"
#include "platform/attributes.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/japanese_texts.h"
#include "tests/support/list_run.h"
#include "tests/support/memory_platform.h"
#include "tests/support/platform_builder.h"
#include "tests/support/ticking_random.h"

namespace tumblot::test {
namespace {

// This is where the list method puts its output when SetUp's folder D:\lists and the prompt answer
// List.txt are used unchanged. Tests that answer with another name must look elsewhere.
const std::string kList = "D:\\lists\\List.txt";

// Builds the whole caption for one percentage, so a test can compare the recorded captions as full
// strings. The percentage is passed as text because some expected values are negative or above
// 100.
std::string Progress(const std::string& percent) {
    return std::string(kBusyCaption) + percent + kProgressSuffix;
}

// A chain of folders below C:\music one level deeper than the walk may go.
void AddTooDeepChain(MemoryPlatform& mp) {
    std::string folder = "C:\\music";
    // The loop runs from 0 to 256 inclusive and so appends 257 folders. With one folder fewer the
    // chain would be of a depth the walk accepts, and the tests that expect the depth error would
    // fail.
    for (int depth = 0; depth <= 256; ++depth) folder += "\\d";
    mp.fs.AddFolder(folder);
}

class SelectionRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareListRun(mp, window);
        window.onStartCaption = [this](const std::string& c) { captions.push_back(c); };
        mp.dialogs.textAnswers = {"List.txt"};
    }

    // count files f01.mp3, f02.mp3 ... in a folder, each 1 byte long.
    void AddFiles(const std::string& folder, int count) {
        for (int i = 1; i <= count; ++i) {
            // The zero padding keeps names in numeric order up to f99, so that draw number 2 means
            // f02. From f100 on the text order differs from the numeric one, which matters to no
            // test using that many files.
            std::string name = (i < 10 ? "f0" : "f") + std::to_string(i) + ".mp3";
            mp.fs.AddFile(folder + "\\" + name, 1);
        }
    }

    void Run() { RunSelection(window, services); }

    std::vector<std::string> ListLines() { return mp.fs.Lines(kList); }

    // Filters by title, so name prompts and information boxes are left out. Tests that must rule
    // those out as well check mp.dialogs.shown directly.
    std::vector<std::string> ErrorBoxes() const {
        std::vector<std::string> texts;
        for (const auto& shown : mp.dialogs.Messages())
            if (shown.title == kErrorTitle) texts.push_back(shown.text);
        return texts;
    }

    MemoryPlatform mp;
    // Built from mp, and members are initialised in the order of declaration, so mp has to stay
    // above this line.
    Platform services = mp.Services();
    FakeMainWindow window;
    std::vector<std::string> captions;
};

// With 25 candidates and a limit of 10, the run ends on the eleventh accepted draw. That draw
// raises the caption to 110 and processes events, but its file is not written.
TEST_F(SelectionRunTest, CountLimitWritesExactlyThatManyDistinctFilesAndShows110Last) {
    AddFiles("C:\\music", 25);
    Run();
    std::vector<std::string> lines = ListLines();
    EXPECT_EQ(lines.size(), 10u);
    // The set drops duplicates, so equal sizes prove that no file was drawn into the list twice.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 10u);
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("C:\\music\\f", 0), 0u) << line;

    std::vector<std::string> expected = {kBusyCaption};
    for (int p = 10; p <= 110; p += 10) expected.push_back(Progress(std::to_string(p)));
    expected.push_back(Progress("100"));
    expected.push_back(kIdleCaption);
    EXPECT_EQ(captions, expected);
    // Assistive tools are told every percentage shown, then that ten files were delivered.
    std::vector<double> percentages;
    for (int p = 10; p <= 110; p += 10) percentages.push_back(p);
    percentages.push_back(100);
    EXPECT_EQ(window.progressReported, percentages);
    // The window is told 10, the number of files delivered, although eleven draws were accepted.
    EXPECT_EQ(window.runsEnded, std::vector<std::int64_t>{10});
    EXPECT_EQ(window.State().FileLimit, 10);
    // One pass of events per accepted draw, including the eleventh that only crosses the limit.
    EXPECT_EQ(mp.dialogs.eventPumps, 11);
    EXPECT_EQ(mp.random.seeds, 1);
    EXPECT_FALSE(window.State().RunActive);
}

// The limit of 100 can't be reached with 29 candidates, so the run has to end once the numbers are
// used up, without repeating a file to fill the count.
TEST_F(SelectionRunTest, FewerCandidatesThanTheLimitAreEachWrittenOnce) {
    AddFiles("C:\\music", 29);
    window.counter = "100";
    Run();
    std::vector<std::string> lines = ListLines();
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 29u);
    EXPECT_EQ(lines.size(), 29u);
    // The percentage divides first: 29 of 100 shows 28.
    ASSERT_GE(captions.size(), 3u);
    // The last three captions are the final count, the closing 100 and the idle caption. In double
    // arithmetic 29 / 100 * 100 is 28.999999999999996, which shows as 28 once rounded down;
    // multiplying first would give 29.
    EXPECT_EQ(captions[captions.size() - 3], Progress("28"));
}

TEST_F(SelectionRunTest, DrawsTheWholePartOfNTimesUPlusOne) {
    AddFiles("C:\\music", 4);
    // With 4 candidates these draw 1, 4, 3 and 2. The second value is the largest float below 1:
    // four times it is just under 4, so the number must be 4. Adding the 1 in single precision
    // would round the sum up to 5, a number no candidate has.
    mp.random.values = {0.0f, 0.99999994f, 0.5f, 0.25f};
    Run();
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"C:\\music\\f01.mp3", "C:\\music\\f04.mp3",
                                                     "C:\\music\\f03.mp3", "C:\\music\\f02.mp3"}));
}

// Compares two runs over the same three files, the second with repeated numbers mixed in. A
// look-up lists the folder again, so an equal number of listings shows that a repeat is rejected
// from memory.
TEST_F(SelectionRunTest, NumbersDrawnBeforeAreRefusedWithoutALookUp) {
    AddFiles("C:\\music", 3);
    mp.random.values = {0.1f, 0.5f, 0.9f};
    Run();
    int listingsWithoutRepeats = mp.fs.CallCount(Operation::List);

    mp.dialogs.textAnswers = {"List.txt"};
    // The list of the first run is still there, so the second one asks before replacing it.
    mp.dialogs.messageAnswers = {MessageAnswer::Yes};
    // With 3 candidates this draws 1, 1, 1, 2, 1, 2, 3. Four of the seven are repeats and must
    // cost no listing.
    mp.random.values = {0.1f, 0.1f, 0.1f, 0.5f, 0.1f, 0.5f, 0.9f};
    Run();
    // The call count runs on across both runs, hence twice the figure of the first.
    EXPECT_EQ(mp.fs.CallCount(Operation::List), 2 * listingsWithoutRepeats);
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"C:\\music\\f01.mp3", "C:\\music\\f02.mp3",
                                                     "C:\\music\\f03.mp3"}));
}

TEST_F(SelectionRunTest, CounterValuesGiveTheirFileLimit) {
    struct Case {
        std::string counter;
        std::size_t lines;
        std::int16_t fileLimit;
        std::string firstProgress;
    };
    const std::vector<Case> cases = {
        {"2.5", 2, 2, Progress("50")},  {"3.5", 4, 4, Progress("25")},
        {"-3", 0, -3, Progress("-34")}, {"0", 0, 0, Progress("100")},
        {"abc", 0, 0, Progress("100")},
    };
    for (const Case& c : cases) {
        mp.fs.Remove(kList);
        captions.clear();
        AddFiles("C:\\music", 6);
        mp.dialogs.textAnswers = {"List.txt"};
        mp.dialogs.messageAnswers = {MessageAnswer::Yes};
        window.counter = c.counter;
        Run();
        EXPECT_EQ(ListLines().size(), c.lines) << c.counter;
        EXPECT_EQ(window.State().FileLimit, c.fileLimit) << c.counter;
        ASSERT_GE(captions.size(), 2u);
        // Entry 0 is the busy caption, so entry 1 is the percentage of the first accepted draw. It
        // is shown even where the limit lets no file through.
        EXPECT_EQ(captions[1], c.firstProgress) << c.counter;
        EXPECT_EQ(captions.back(), kIdleCaption);
    }
}

// 40000 lies above the largest 16-bit value, 32767, and -32769 just below the smallest, -32768.
// The refusal must come before the folder is listed or the list file created.
TEST_F(SelectionRunTest, FileCountOutsideSixteenBitsIsRefusedBeforeAnythingOpens) {
    AddFiles("C:\\music", 3);
    for (std::string counter : {"40000", "-32769"}) {
        window.counter = counter;
        captions.clear();
        Run();
        // The refused value is not stored: the state keeps the 10 it held before the run.
        EXPECT_EQ(window.State().FileLimit, 10);
        ASSERT_EQ(ErrorBoxes().size(), 1u);
        EXPECT_NE(ErrorBoxes()[0].find("32767"), std::string::npos);
        EXPECT_EQ(captions, (std::vector<std::string>{kBusyCaption, kIdleCaption}));
        EXPECT_EQ(mp.fs.CallCount(Operation::List), 0);
        // Emptied so that the next counter value again has to produce exactly one box of its own.
        mp.dialogs.shown.clear();
    }
    EXPECT_FALSE(mp.fs.Exists(kList));
}

TEST_F(SelectionRunTest, SizeLimitEmitsAnExactFitAndNothingWhenTheFirstFileIsTooLarge) {
    window.limitUnit = "mb";
    window.selectedOption = 1;
    window.counter = "1";
    mp.fs.AddFile("C:\\music\\a.mp3", 524288);
    mp.fs.AddFile("C:\\music\\b.mp3", 262144);
    mp.fs.AddFile("C:\\music\\c.mp3", 262144);
    Run();
    EXPECT_EQ(ListLines().size(), 3u);
    EXPECT_EQ(window.State().SizeLimit, 1048576.0);

    mp.fs.Remove("C:\\music");
    mp.fs.AddFile("C:\\music\\huge.iso", std::int64_t{3} << 31);  // beyond 32 bits
    mp.fs.AddFile("C:\\music\\big.iso", std::int64_t{3} << 31);
    window.counter = "1";
    captions.clear();
    mp.dialogs.textAnswers = {"List.txt"};
    mp.dialogs.messageAnswers = {MessageAnswer::Yes};
    Run();
    EXPECT_TRUE(ListLines().empty());
    EXPECT_EQ(captions, (std::vector<std::string>{kBusyCaption, Progress("0"), Progress("100"),
                                                  kIdleCaption}));

    // Sizes beyond 2 GB add up in 64 bits.
    window.counter = "12288";  // 12 GB: both files fit
    mp.dialogs.textAnswers = {"List.txt"};
    mp.dialogs.messageAnswers = {MessageAnswer::Yes};
    Run();
    EXPECT_EQ(ListLines().size(), 2u);
}

TEST_F(SelectionRunTest, SizeLimitOfZeroOrBelowEmitsNothingEvenForAnEmptyFile) {
    struct Case {
        std::string counter;
        std::string firstProgress;  // 100 where the divisor is 0; -0 shows as 0
    };
    const std::vector<Case> cases = {{"0", "100"}, {"-0", "100"}, {"abc", "100"}, {"-1", "0"}};
    window.limitUnit = "MB";
    window.selectedOption = 1;
    mp.fs.AddFile("C:\\music\\empty.mp3", 0);
    for (const Case& c : cases) {
        mp.fs.Remove(kList);
        captions.clear();
        mp.dialogs.textAnswers = {"List.txt"};
        window.counter = c.counter;
        Run();
        EXPECT_TRUE(ListLines().empty()) << c.counter;
        EXPECT_EQ(captions, (std::vector<std::string>{kBusyCaption, Progress(c.firstProgress),
                                                      Progress("100"), kIdleCaption}))
            << c.counter;
    }
}

TEST_F(SelectionRunTest, ByteTotalOfHugeSparseFilesNeverWrapsRound) {
    window.limitUnit = "MB";
    window.selectedOption = 1;
    window.counter = "1e300";
    for (const char* name : {"a.img", "b.img", "c.img"})
        mp.fs.AddFile(std::string("C:\\music\\") + name, std::numeric_limits<std::int64_t>::max());
    Run();
    EXPECT_EQ(ListLines().size(), 3u);
    EXPECT_EQ(captions, (std::vector<std::string>{kBusyCaption, Progress("0"), Progress("0"),
                                                  Progress("0"), Progress("100"), kIdleCaption}));
}

TEST_F(SelectionRunTest, NoCandidatesStillPreparesAndFinishesTheOutput) {
    window.outIndex = IndexOfMethod(OutputMethod::Shortcut);
    Run();
    EXPECT_TRUE(mp.fs.Lines("C:\\Tumblot\\Output.tmp").empty());
    ASSERT_EQ(mp.processes.started.size(), 1u);
    EXPECT_EQ(mp.processes.started[0].arguments[1], "D:\\lists\\");
    EXPECT_EQ(captions, (std::vector<std::string>{kBusyCaption, Progress("100"), kIdleCaption}));
    EXPECT_EQ(mp.random.seeds, 0);
}

TEST_F(SelectionRunTest, CopyRefusesNamesInTheDestinationAndFlattensTheTree) {
    mp.fs.AddFile("C:\\music\\live\\a.mp3", std::string("live"));
    mp.fs.AddFile("C:\\music\\studio\\a.mp3", std::string("studio"));
    mp.fs.AddFile("C:\\music\\b.mp3", std::string("new b"));
    mp.fs.AddFile("C:\\music\\c.mp3", std::string("c"));
    mp.fs.AddFile("D:\\lists\\B.MP3", std::string("old b"), kAttrHidden);
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    window.subValue = 1;
    window.counter = "10";
    Run();
    std::vector<std::string> names = mp.fs.Names("D:\\lists");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"B.MP3", "a.mp3", "c.mp3"}));
    EXPECT_EQ(mp.fs.Contents("D:\\lists\\B.MP3"), "old b");
    std::string a = mp.fs.Contents("D:\\lists\\a.mp3");
    EXPECT_TRUE(a == "live" || a == "studio") << a;
    // Two taken files of a limit of 10.
    EXPECT_EQ(captions[captions.size() - 3], Progress("20"));
    EXPECT_TRUE(mp.dialogs.shown.empty());
}

// A copy into a folder of the tree names what it made there to the walk's watch, a name
// the destination refuses as the name it was made under.
TEST_F(SelectionRunTest, CopyIntoAFolderOfTheTreeNamesEachCopyToTheWatch) {
    mp.fs.AddFolder("C:\\music\\out");
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    window.toFolder = "C:\\music\\out";
    window.subValue = 1;
    for (const char* name : {"a.mp3", "aux.mp3"}) {
        mp.fs.Remove("C:\\music");
        mp.fs.AddFolder("C:\\music\\out");
        mp.fs.AddFile(std::string("C:\\music\\live\\") + name, std::string("x"));
        Run();
    }
    EXPECT_EQ(mp.fs.AbsorbedEntries(),
              (std::vector<std::string>{"C:\\music\\out\\a.mp3", "C:\\music\\out\\aux_.mp3"}));
}

TEST_F(SelectionRunTest, CopyIntoTheTargetFolderItselfCopiesNothing) {
    AddFiles("C:\\music", 5);
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    window.toFolder = "C:\\music\\";
    Run();
    EXPECT_EQ(mp.fs.CallCount(Operation::Copy), 0);
    EXPECT_EQ(captions, (std::vector<std::string>{kBusyCaption, Progress("100"), kIdleCaption}));
}

// Each draw a tick of the run's clock (so the run processes the window's events before the
// next one) and of the file system's (so a folder's time comes to vouch for it).
TickingRandom Ticking(MemoryPlatform& mp, const std::int64_t& fileSystemTick) {
    return TickingRandom(mp.random, [&mp, &fileSystemTick] {
        mp.clock.Advance(std::chrono::milliseconds(50));
        mp.fs.AdvanceClock(fileSystemTick);
    });
}

// The folders' reader of the file system, but one that cannot tell the time of one folder.
class TimelessFolder : public FolderReader {
  public:
    TimelessFolder(MemoryFileSystem& fs, std::string prefix)
        : fs_(fs), prefix_(std::move(prefix)) {}
    std::optional<FolderTime> ReadFolder(const std::string& prefix, const std::string& pattern,
                                         const EntryStep& take) override {
        std::optional<FolderTime> time = fs_.ReadFolder(prefix, pattern, take);
        return prefix == prefix_ ? std::nullopt : time;
    }
    std::optional<FolderTime> TimeOfFolder(const std::string& prefix) override {
        return prefix == prefix_ ? std::nullopt : fs_.TimeOfFolder(prefix);
    }

  private:
    MemoryFileSystem& fs_;
    std::string prefix_;
};

class RefusedCopyTest : public SelectionRunTest {
  protected:
    void SetUp() override {
        SelectionRunTest::SetUp();
        window.outIndex = IndexOfMethod(OutputMethod::Copy);
    }

    void Run() { RunSelection(window, ticked); }

    std::int64_t fileSystemTick = 50'000'000;
    TickingRandom ticking = Ticking(mp, fileSystemTick);
    Platform ticked = PlatformBuilder(mp.Services()).Random(ticking).Build();
};

// The destination's names found taken are answered from memory while its time stands:
// the same draws give the same copies, in the same order, as when each is looked up, with
// fewer listings. Ten folders repeat five names, so after five copies every draw is
// refused until the all-drawn test ends the run.
TEST_F(RefusedCopyTest, NamesFoundTakenGiveTheSameCopiesAsLookingEachUp) {
    struct Run {
        std::vector<std::string> captions;
        std::vector<std::string> copies;
        int listings = 0;
    };
    for (const std::string destination : {"D:\\lists", "C:\\music\\out"}) {
        auto run = [&](bool destinationHasTime) {
            MemoryPlatform fresh;
            TimelessFolder timeless(fresh.fs, destination + "\\");
            for (int f = 0; f < 10; ++f)
                for (int i = 0; i < 5; ++i)
                    fresh.fs.AddFile(
                        "C:\\music\\d" + std::to_string(f) + "\\s" + std::to_string(i) + ".mp3",
                        "disc " + std::to_string(f));
            fresh.fs.AddFolder(destination);
            fresh.fs.AddFile(destination + "\\S3.MP3", std::string("there before"));
            fresh.fs.AdvanceClock(10'000'000'000);
            const std::int64_t tick = 50'000'000;
            TickingRandom random = Ticking(fresh, tick);
            Platform platform = PlatformBuilder(fresh.Services()).Random(random).Build();
            if (!destinationHasTime) platform.folders = &timeless;
            FakeMainWindow form;
            PrepareListRun(fresh, form);
            form.outIndex = IndexOfMethod(OutputMethod::Copy);
            form.subValue = 1;
            form.toFolder = destination;
            form.counter = "30";
            Run result;
            form.onStartCaption = [&](const std::string& c) { result.captions.push_back(c); };
            RunSelection(form, platform);
            for (const std::string& name : fresh.fs.Names(destination))
                result.copies.push_back(name + ": " + fresh.fs.Contents(destination + "\\" + name));
            result.listings = fresh.fs.CallCount(Operation::List);
            return result;
        };
        Run looked = run(false);
        Run remembered = run(true);
        EXPECT_EQ(remembered.captions, looked.captions) << destination;
        EXPECT_EQ(remembered.copies, looked.copies) << destination;
        EXPECT_EQ(remembered.copies.size(), 5u) << destination;
        EXPECT_LT(remembered.listings * 2, looked.listings) << destination;
    }
}

// How long before the run the tree was made, and how much the file system's clock moves
// at each draw.
struct RemovalCase {
    const char* name;
    std::int64_t treeAge;
    std::int64_t tick;
};

class DestinationRemovalTest : public RefusedCopyTest,
                               public ::testing::WithParamInterface<RemovalCase> {};

// A name found taken is free again once someone else removes its entry: the removal,
// made while the run processes the window's events, is seen by the next draw, also when
// it leaves the folder's time as it was (a time too close to its reading vouches for
// nothing).
TEST_P(DestinationRemovalTest, AnEntryRemovedFromTheDestinationDuringTheRunIsSeen) {
    mp.fs.SetTimeGranularity(1'000'000'000);
    mp.fs.AddFile("C:\\music\\a.mp3", std::string("new"));
    mp.fs.AddFile("C:\\music\\b.mp3", std::string("b"));
    mp.fs.AddFile("D:\\lists\\A.MP3", std::string("old"));
    mp.fs.AdvanceClock(GetParam().treeAge);
    fileSystemTick = GetParam().tick;
    const float a = ScriptedRandom::ValueFor(1, 2);
    const float b = ScriptedRandom::ValueFor(2, 2);
    mp.random.values = {a, a, a, a, b};
    int passes = 0;
    mp.dialogs.onProcessEvents = [&] {
        if (++passes == 2) mp.fs.Remove("D:\\lists\\A.MP3");
    };
    int listings = 0;
    mp.fs.onCall = [&](Operation operation, const std::string& path) {
        if (operation == Operation::List && path == "D:\\lists\\a.mp3") ++listings;
    };
    Run();
    EXPECT_EQ(mp.fs.Contents("D:\\lists\\a.mp3"), "new");
    EXPECT_EQ(mp.fs.Contents("D:\\lists\\b.mp3"), "b");
    if (GetParam().treeAge > 0) {
        // The second draw of a is answered from memory; the third looks it up again after
        // the removal, the fourth after the copy of a has moved the destination's time.
        EXPECT_EQ(listings, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(FolderTimes, DestinationRemovalTest,
                         ::testing::Values(RemovalCase{"TimeVouches", 10'000'000'000, 50'000'000},
                                           RemovalCase{"TimeTooRecentAndUnchanged", 0, 0}),
                         [](const ::testing::TestParamInfo<RemovalCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SelectionRunTest, FolderChecksComeInTheirOrderBeforeAnythingIsPrepared) {
    struct Case {
        OutputMethod method;
        std::string target;
        std::string destination;
        std::string message;  // empty: the checks pass and the name is asked for
    };
    const std::string drive =
        "Html(相対)では対象フォルダと出力先のドライブが同一でなくてはなりません。";
    const std::string empty = "対象フォルダあるいは出力先のフォルダが入力されていません。";
    const std::vector<Case> cases = {
        {OutputMethod::HtmlRelative, "C:\\music", "D:\\lists", drive},
        {OutputMethod::HtmlRelative, "", "C:\\lists", drive},
        {OutputMethod::HtmlRelative, "C:\\music", "", drive},
        {OutputMethod::HtmlRelative, "", "", empty},
        {OutputMethod::List, "C:\\music", "", empty},
        {OutputMethod::Copy, "", "D:\\lists", empty},
        {OutputMethod::HtmlRelative, "c:\\music", "C:\\lists", ""},
    };
    for (const Case& c : cases) {
        window.outIndex = IndexOfMethod(c.method);
        window.folderName = c.target;
        window.toFolder = c.destination;
        mp.dialogs.shown.clear();
        captions.clear();
        Run();
        ASSERT_FALSE(mp.dialogs.shown.empty());
        if (c.message.empty()) {
            EXPECT_EQ(mp.dialogs.shown[0].kind, "input");
            continue;
        }
        ASSERT_EQ(mp.dialogs.shown.size(), 1u);
        EXPECT_EQ(mp.dialogs.shown[0].text, c.message);
        EXPECT_EQ(mp.dialogs.shown[0].title, kErrorTitle);
        EXPECT_EQ(captions, (std::vector<std::string>{kBusyCaption, kIdleCaption}));
    }
}

TEST_F(SelectionRunTest, CancelledOutputNameEndsTheRunBeforeCounting) {
    AddFiles("C:\\music", 3);
    mp.dialogs.textAnswers.clear();
    Run();
    // The folder is not listed even once: the name is asked for before the candidates are counted.
    EXPECT_EQ(mp.fs.CallCount(Operation::List), 0);
    EXPECT_EQ(captions, (std::vector<std::string>{kBusyCaption, kIdleCaption}));
    // A cancelled prompt ends with an information box, not an error box.
    EXPECT_EQ(mp.dialogs.Messages().back().title, "情報");
}

TEST_F(SelectionRunTest, FieldsAreReadAfreshAtEachUse) {
    // The pattern edited during the run applies to the later look-ups.
    mp.fs.AddFile("C:\\music\\a.mp3", 1);
    mp.fs.AddFile("C:\\music\\b.mp3", 1);
    mp.fs.AddFile("C:\\music\\c.txt", 1);
    // With 3 candidates counted under the first pattern, these draw 1, 2 and 3.
    mp.random.values = {0.0f, 0.5f, 0.99f};
    window.ext = "*.*";
    // Takes effect after the first accepted file. The count of 3 is not taken again, so the later
    // numbers are looked up in a shorter listing.
    mp.dialogs.onProcessEvents = [this] { window.ext = "*.txt"; };
    Run();
    // Draw 1 is a.mp3; afterwards only c.txt is listed, so 2 and 3 name nothing.
    EXPECT_EQ(ListLines(), std::vector<std::string>{"C:\\music\\a.mp3"});
}

TEST_F(SelectionRunTest, AFolderEditedDuringADrawsEventsAppliesFromTheNextDraw) {
    // The file drawn is delivered from the folder it was found in; the next draw reads the
    // new folder. C:\\other holds files of the same names, which must not stand in the list
    // for the one drawn.
    for (const char* folder : {"C:\\music", "C:\\other"}) AddFiles(folder, 2);
    mp.random.values = {0.0f, 0.5f};
    window.counter = "2";
    mp.dialogs.onProcessEvents = [this] { window.folderName = "C:\\other"; };
    Run();
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"C:\\music\\f01.mp3", "C:\\other\\f02.mp3"}));
}

struct FailureCase {
    const char* name;
    OutputMethod method;
    std::function<void(MemoryPlatform&)> arrange;
    std::string sentence;  // the start of the error box
};

class SelectionRunFailureTest : public SelectionRunTest,
                                public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SelectionRunFailureTest, ShowsTheErrorBoxFinishesTheOutputAndReturnsToIdle) {
    const FailureCase& c = GetParam();
    AddFiles("C:\\music", 5);
    window.outIndex = IndexOfMethod(c.method);
    window.subValue = 1;
    // Size mode, so that the run reads the lengths of the files it takes.
    window.limitUnit = "MB";
    window.selectedOption = 1;
    c.arrange(mp);
    Run();
    std::vector<std::string> errors = ErrorBoxes();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].substr(0, c.sentence.size()), c.sentence) << errors[0];
    EXPECT_EQ(captions.back(), kIdleCaption);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), Progress("100")), 0);
    EXPECT_FALSE(window.State().RunActive);
}

std::vector<FailureCase> FailureCases() {
    return {
        {"UnwritableDestination", OutputMethod::List,
         [](MemoryPlatform& mp) { mp.fs.Remove("D:\\lists"); }, "ファイルを作成できませんでした。"},
        {"FullDiskDuringTheList", OutputMethod::List,
         [](MemoryPlatform& mp) { mp.fs.SetFreeSpace(40); }, "ファイルに書き込めませんでした。"},
        {"DestinationRemovedMidRun", OutputMethod::Copy,
         [](MemoryPlatform& mp) {
             mp.dialogs.onProcessEvents = [&mp] { mp.fs.Remove("D:\\lists"); };
         },
         "ファイルをコピーできませんでした。"},
        {"LengthReadFails", OutputMethod::List,
         [](MemoryPlatform& mp) { mp.fs.FailNext(Operation::ReadLength, "", "device not ready"); },
         "ファイルのサイズを読み取れませんでした。"},
        {"ShortcutMakerFails", OutputMethod::Shortcut,
         [](MemoryPlatform& mp) {
             mp.processes.outcome = {1, "lnkforge: D:\\lists\\f01.mp3: Access is denied.\n"};
         },
         "ショートカットを作成できませんでした。\nlnkforge: D:\\lists\\f01.mp3: Access is denied."},
        {"TreeGrowsTooDeepMidRun", OutputMethod::HtmlAbsolute,
         [](MemoryPlatform& mp) { mp.dialogs.onProcessEvents = [&mp] { AddTooDeepChain(mp); }; },
         "フォルダの階層が深すぎます。"},
        {"MissingShortcutMaker", OutputMethod::Shortcut,
         [](MemoryPlatform& mp) { mp.processes.failReason = "No such file or directory"; },
         "プログラムを起動できませんでした。"},
        {"TooDeepTree", OutputMethod::List, AddTooDeepChain, "フォルダの階層が深すぎます。"},
    };
}

// GoogleTest accepts only letters, digits and underscores in these generated names and requires
// them to be unique, which limits what a case's name may contain.
INSTANTIATE_TEST_SUITE_P(Failures, SelectionRunFailureTest, ::testing::ValuesIn(FailureCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionRunTest, AFailedRunLeavesAFinishedOutput) {
    AddFiles("C:\\music", 5);
    window.outIndex = IndexOfMethod(OutputMethod::HtmlAbsolute);
    window.subValue = 1;
    mp.dialogs.textAnswers = {"Index.html"};
    int pumps = 0;
    mp.dialogs.onProcessEvents = [&] {
        if (++pumps == 2) AddTooDeepChain(mp);
    };
    Run();
    // Header, the two entries emitted before the failure, footer; the page was closed.
    std::vector<std::string> lines = mp.fs.Lines("D:\\lists\\Index.html");
    EXPECT_EQ(lines.size(), 8u + 2u + 4u);
    EXPECT_EQ(mp.fs.CallCount(Operation::Close), 1);
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_TRUE(ErrorBoxes()[0].starts_with("フォルダの階層が深すぎます。")) << ErrorBoxes()[0];
    // Its end is the error box, never told as a finished run.
    EXPECT_TRUE(window.runsEnded.empty());
    EXPECT_EQ(window.runsFailed, std::vector<std::int64_t>{2});
    mp.fs.Remove("C:\\music\\d");

    // The shortcut method still hands over what was written when the maker is there.
    mp.processes.failReason.clear();
    window.outIndex = IndexOfMethod(OutputMethod::Shortcut);
    pumps = 0;
    Run();
    EXPECT_EQ(mp.fs.Lines("C:\\Tumblot\\Output.tmp").size(), 2u);
    EXPECT_EQ(mp.processes.started.size(), 1u);
}

TEST_F(SelectionRunTest, ASecondStartDuringARunIsIgnored) {
    AddFiles("C:\\music", 3);
    // Starts a run from inside the running one, as a second click would. If the inner call were
    // accepted it would process events itself and start yet another.
    mp.dialogs.onProcessEvents = [this] { RunSelection(window, services); };
    Run();
    EXPECT_EQ(ListLines().size(), 3u);
    // A single busy caption shows that the refused start did nothing visible, not even a caption
    // change.
    EXPECT_EQ(std::count(captions.begin(), captions.end(), kBusyCaption), 1);
    EXPECT_FALSE(window.State().RunActive);
}

TEST_F(SelectionRunTest, ClosingTheWindowEndsTheRunAfterTheCurrentFile) {
    AddFiles("C:\\music", 5);
    window.outIndex = IndexOfMethod(OutputMethod::HtmlRelative);
    window.toFolder = "C:\\pages";
    mp.fs.AddFolder("C:\\pages");
    mp.dialogs.textAnswers = {"Index.html"};
    mp.dialogs.onProcessEvents = [this] { window.State().CloseRequested = true; };
    Run();
    EXPECT_EQ(mp.fs.Lines("C:\\pages\\Index.html").size(), 8u + 1u + 4u);
    EXPECT_EQ(captions.back(), kIdleCaption);
    EXPECT_EQ(mp.dialogs.eventPumps, 1);
}

// Esc: the run ends after the current file as on a close, the output finished, and the
// window stays; the next run starts without the request.
TEST_F(SelectionRunTest, AStopRequestEndsTheRunAfterTheCurrentFileAndOnlyThatRun) {
    AddFiles("C:\\music", 5);
    window.counter = "5";
    mp.dialogs.onProcessEvents = [this] { window.State().StopRequested = true; };
    Run();
    EXPECT_EQ(ListLines().size(), 1u);
    EXPECT_EQ(captions.back(), kIdleCaption);
    EXPECT_EQ(window.runsEnded, std::vector<std::int64_t>{1});
    // A stop must not turn into a close, as the window would then go away with the run.
    EXPECT_FALSE(window.State().CloseRequested);
    EXPECT_FALSE(window.State().RunActive);

    // Without the hook nothing asks for a stop. If the old request were still in force, the second
    // run would end after one file instead of five.
    mp.dialogs.onProcessEvents = nullptr;
    mp.dialogs.textAnswers = {"List.txt"};
    mp.dialogs.messageAnswers = {MessageAnswer::Yes};
    Run();
    EXPECT_EQ(ListLines().size(), 5u);
    EXPECT_EQ(window.runsEnded, (std::vector<std::int64_t>{1, 5}));
}

// A stop during the draw of a shortcut run does not carry over to the maker: its failure is
// still waited for and shown.
TEST_F(SelectionRunTest, AStopDuringTheDrawStillWaitsForTheShortcutMaker) {
    AddFiles("C:\\music", 5);
    window.outIndex = IndexOfMethod(OutputMethod::Shortcut);
    mp.processes.waitSlices = 3;
    mp.processes.outcome = {1, "lnkforge: the destination does not answer"};
    mp.dialogs.onProcessEvents = [this] { window.State().StopRequested = true; };
    Run();
    EXPECT_EQ(mp.fs.Lines("C:\\Tumblot\\Output.tmp").size(), 1u);
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_NE(ErrorBoxes()[0].find("the destination does not answer"), std::string::npos);
    EXPECT_EQ(captions.back(), kIdleCaption);
}

TEST_F(SelectionRunTest, MessagesAndTheIdleCaptionComeInTheirOrder) {
    // Each caption change is logged with the number of boxes already shown.
    std::vector<std::pair<std::string, std::size_t>> log;
    window.onStartCaption = [&](const std::string& c) {
        log.emplace_back(c, mp.dialogs.shown.size());
    };
    AddFiles("C:\\music", 3);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::size_t boxesBeforeIdle;  // boxes up before the idle caption
        std::size_t boxes;
    };
    const std::vector<Case> cases = {
        // A cancelled name: the idle caption, then the notice.
        {"cancelled prompt", [&] { mp.dialogs.textAnswers.clear(); }, 1, 2},
        // A failed check: the message, then the idle caption.
        {"drive check",
         [&] {
             window.outIndex = IndexOfMethod(OutputMethod::HtmlRelative);
             window.toFolder = "D:\\lists";
         },
         1, 1},
        // A failed run: the message, then the idle caption.
        {"failed run", [&] { mp.fs.FailNext(Operation::Create, kList, "Access is denied."); }, 2,
         2},
    };
    for (const Case& c : cases) {
        log.clear();
        mp.dialogs.shown.clear();
        mp.dialogs.textAnswers = {"List.txt"};
        window.outIndex = IndexOfMethod(OutputMethod::List);
        c.arrange();
        Run();
        ASSERT_FALSE(log.empty()) << c.name;
        EXPECT_EQ(log.back(), std::make_pair(std::string(kIdleCaption), c.boxesBeforeIdle))
            << c.name;
        EXPECT_EQ(mp.dialogs.shown.size(), c.boxes) << c.name;
    }
}

TEST_F(SelectionRunTest, AMissingTargetOrAFileAsTargetIsReportedBeforeAnythingIsPrepared) {
    mp.fs.AddFile(kList, std::string("C:\\music\\old.mp3\r\n"));
    mp.fs.AddFile("C:\\notes.txt", std::string("n"));
    for (OutputMethod method : {OutputMethod::Copy, OutputMethod::Shortcut, OutputMethod::List,
                                OutputMethod::HtmlAbsolute}) {
        for (std::string target : {"C:\\musik", "C:\\notes.txt"}) {
            window.outIndex = IndexOfMethod(method);
            window.folderName = target;
            mp.dialogs.shown.clear();
            captions.clear();
            Run();
            ASSERT_EQ(ErrorBoxes().size(), 1u) << target;
            EXPECT_EQ(ErrorBoxes()[0].rfind(
                          "対象フォルダが見つからないか、フォルダではありません。\n" + target, 0),
                      0u)
                << ErrorBoxes()[0];
            EXPECT_EQ(mp.dialogs.shown.size(), 1u) << "no name was asked for";
            EXPECT_EQ(captions, (std::vector<std::string>{kBusyCaption, kIdleCaption}));
        }
    }
    EXPECT_EQ(ListLines(), std::vector<std::string>{"C:\\music\\old.mp3"});
    EXPECT_EQ(mp.fs.CallCount(Operation::Create), 0);
    EXPECT_TRUE(mp.processes.started.empty());
}

// A missing destination is left to the output, which names what it could not make there.
TEST_F(SelectionRunTest, AFileAsDestinationIsReportedBeforeAnythingIsPrepared) {
    mp.fs.AddFile(kList, std::string("C:\\music\\old.mp3\r\n"));
    AddFiles("C:\\music", 3);
    window.toFolder = kList;
    for (OutputMethod method : {OutputMethod::Copy, OutputMethod::Shortcut, OutputMethod::List,
                                OutputMethod::HtmlAbsolute}) {
        window.outIndex = IndexOfMethod(method);
        mp.dialogs.shown.clear();
        captions.clear();
        Run();
        EXPECT_EQ(ErrorBoxes(),
                  std::vector<std::string>{"出力先はフォルダではありません。\n" + kList});
        EXPECT_EQ(mp.dialogs.shown.size(), 1u) << "no name was asked for";
        EXPECT_EQ(captions, (std::vector<std::string>{kBusyCaption, kIdleCaption}));
    }
    EXPECT_EQ(ListLines(), std::vector<std::string>{"C:\\music\\old.mp3"});
    EXPECT_EQ(mp.fs.CallCount(Operation::Create), 0);
    EXPECT_EQ(mp.fs.CallCount(Operation::Copy), 0);
    EXPECT_TRUE(mp.processes.started.empty());
}

// Flat mode, or tree mode, where the index's watch sees the removal.
class TargetGoneTest : public SelectionRunTest, public ::testing::WithParamInterface<int> {};

// The target removed while the run processes the events of its fifth file: the run ends
// there and says so.
TEST_P(TargetGoneTest, TheBoxAfterTheRunTellsHowManyFilesWereDelivered) {
    AddFiles("C:\\music", 30);
    window.subValue = GetParam();
    window.counter = "30";
    int pumps = 0;
    mp.dialogs.onProcessEvents = [&] {
        // The removal happens while the fifth file's events are processed, so it is noticed when
        // the run goes on to the next draw.
        if (++pumps == 5) mp.fs.Remove("C:\\music");
    };
    Run();
    // The fifth line names its file without reading it.
    EXPECT_EQ(ListLines().size(), 5u);
    // The run must notice the loss without processing events again, and the 25 remaining files are
    // not attempted.
    EXPECT_EQ(pumps, 5);
    EXPECT_EQ(ErrorBoxes(),
              std::vector<std::string>{"対象フォルダが見つからなくなったため、ファイル "
                                       "5 個を出力したところで終了しました。\n"
                                       "C:\\music"});
    EXPECT_EQ(captions.back(), kIdleCaption);
}

INSTANTIATE_TEST_SUITE_P(Modes, TargetGoneTest, ::testing::Values(0, 1));

// Whether the platform knows the stick's name rules from the start, or learns them from
// the first refused name (a file system it cannot recognise, as the FUSE exFAT driver).
class StickCopyTest : public SelectionRunTest, public ::testing::WithParamInterface<bool> {};

// A stick keeps names as FAT does: each refused character and a trailing dot or blank
// become "_", the existence test applies to that name, and the box after the run tells.
TEST_P(StickCopyTest, CopiesTakeTheNamesTheStickKeeps) {
    const bool rulesKnown = GetParam();
    mp.fs.SetNameRulesKnown(rulesKnown);
    mp.fs.AddFile("D:\\stick\\a_b.mp3", std::string("kept"));
    for (const char* name : {"a|b.mp3", "Live: Tokyo.mp3", "end.", "plain.mp3"})
        mp.fs.AddFile(std::string("C:\\music\\") + name, std::string(name));
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    window.toFolder = "D:\\stick";
    window.counter = "2";
    mp.random.values = {ScriptedRandom::ValueFor(1, 4), ScriptedRandom::ValueFor(2, 4),
                        ScriptedRandom::ValueFor(3, 4), ScriptedRandom::ValueFor(4, 4)};
    Run();
    std::vector<std::string> names = mp.fs.Names("D:\\stick");
    std::sort(names.begin(), names.end());
    // a|b counts for nothing: two copies of a limit of 2, the third draw crossing it.
    EXPECT_EQ(names, (std::vector<std::string>{"Live_ Tokyo.mp3", "a_b.mp3", "end_"}));
    EXPECT_EQ(mp.fs.Contents("D:\\stick\\a_b.mp3"), "kept");
    EXPECT_EQ(mp.fs.Contents("D:\\stick\\Live_ Tokyo.mp3"), "Live: Tokyo.mp3");
    EXPECT_EQ(captions[captions.size() - 3], Progress("150"));
    // Unknown rules cost the one refused copy that taught them.
    EXPECT_EQ(mp.fs.CallCount(Operation::Copy), rulesKnown ? 2 : 3);
    ASSERT_EQ(mp.dialogs.shown.size(), 1u);
    EXPECT_EQ(mp.dialogs.shown[0].title, "情報");
    EXPECT_EQ(mp.dialogs.shown[0].text,
              "出力先で使えない文字を「_」に置き換えて、ファイル 2 個を別の名前でコピーしました。\n"
              "最初のもの:\nC:\\music\\Live: Tokyo.mp3\n→ D:\\stick\\Live_ Tokyo.mp3");
}

INSTANTIATE_TEST_SUITE_P(NameRules, StickCopyTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Known" : "Learned"; });

// A device name (CON.mp3) is refused as Windows refuses it: the copy takes CON_.mp3,
// whether the rules were known or learnt from that very refusal, instead of being passed
// over.
TEST_P(StickCopyTest, DeviceNamesTakeAnUnderscore) {
    mp.fs.SetNameRulesKnown(GetParam());
    mp.fs.AddFile("C:\\music\\CON.mp3", std::string("console"));
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    window.toFolder = "D:\\lists";
    Run();
    EXPECT_EQ(mp.fs.Names("D:\\lists"), std::vector<std::string>{"CON_.mp3"});
    EXPECT_EQ(mp.fs.Contents("D:\\lists\\CON_.mp3"), "console");
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST(NameForReservingFileSystem, ReplacesEachRefusedCharacterAndTrailingDotsAndBlanks) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"03 Song\"0.mp3", "03 Song_0.mp3"},
        {"a*b:c<d>e?f\\g|h.mp3", "a_b_c_d_e_f_g_h.mp3"},
        {"tab\there\x1f.txt", "tab_here_.txt"},
        {"end. .", "end___"},
        {"...", "___"},
        {"曲 .mp3", "曲 .mp3"},
        {"What's Going On.mp3", "What's Going On.mp3"},
        {"CON", "CON_"},
        {"con.mp3", "con_.mp3"},
        {"Aux.tar.gz", "Aux_.tar.gz"},
        {"nul.", "nul_"},
        {"COM1.txt", "COM1_.txt"},
        {"lpt9", "lpt9_"},
        {"COM0.txt", "COM0.txt"},
        {"LPT10.txt", "LPT10.txt"},
        {"CONSOLE.txt", "CONSOLE.txt"},
        {"my con.txt", "my con.txt"},
        {"prn:x", "prn_x"},
    };
    for (const auto& [name, kept] : cases)
        EXPECT_EQ(NameForReservingFileSystem(name), kept) << name;
}

// A file the output cannot take is passed over like an unreadable one, the run going on:
// a copy too large for the destination, a list line beyond the code page.
struct UnwritableCase {
    const char* name;
    OutputMethod method;
    Operation operation;
    // For the copy this is the file's path in the destination, for the list the list file itself.
    std::string path;
    int times;  // a copy is drawn again while its name is free
    Failure failure;
    std::string reason;  // as the box shows it
};

// GoogleTest finds this overload by its name and uses it when it prints a parameter. Without it a
// failure would show the bytes of the struct.
void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

class UnwritableFileTest : public SelectionRunTest,
                           public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableFileTest, IsPassedOverAndNamedInTheBoxAfterTheRun) {
    const UnwritableCase& c = GetParam();
    AddFiles("C:\\music", 3);
    mp.fs.FailNext(c.operation, c.path, "injected", c.times, c.failure);
    mp.random.values = {ScriptedRandom::ValueFor(2, 3)};
    window.outIndex = IndexOfMethod(c.method);
    Run();
    std::vector<std::string> delivered =
        c.method == OutputMethod::Copy ? mp.fs.Names("D:\\lists") : ListLines();
    std::sort(delivered.begin(), delivered.end());
    const std::string prefix = c.method == OutputMethod::Copy ? "" : "C:\\music\\";
    EXPECT_EQ(delivered, (std::vector<std::string>{prefix + "f01.mp3", prefix + "f03.mp3"}));
    EXPECT_EQ(ErrorBoxes(),
              std::vector<std::string>{
                  "読み取れなかったか、出力先に書けなかったため、フォルダ 0 個とファイル 1 "
                  "個を飛ばしました。\n最初に飛ばしたもの:\nC:\\music\\f02.mp3\n" +
                  c.reason});
    EXPECT_EQ(captions.back(), kIdleCaption);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, UnwritableFileTest,
    ::testing::Values(UnwritableCase{"CopyTooLarge", OutputMethod::Copy, Operation::Copy,
                                     "D:\\lists\\f02.mp3", MemoryFileSystem::kEveryTime,
                                     Failure::TooLarge, "injected"},
                      UnwritableCase{"ListLineBeyondTheCodePage", OutputMethod::List,
                                     Operation::Write, kList, 1, Failure::NotInCodePage,
                                     "システムの文字コードで表せない文字を含んでいます。"}),
    [](const auto& info) { return std::string(info.param.name); });

// An output that cannot be finished (its close fails, or its folder is removed once the
// last lines are out) is an error box naming the file, never a finished
// run.
struct UnfinishedCase {
    const char* name;
    OutputMethod method;
    std::function<void(MemoryFileSystem&)> fault;
    std::string box;
};

void PrintTo(const UnfinishedCase& c, std::ostream* out) { *out << c.name; }

class UnfinishedOutputTest : public SelectionRunTest,
                             public ::testing::WithParamInterface<UnfinishedCase> {};

TEST_P(UnfinishedOutputTest, IsAnErrorBoxNamingTheFile) {
    const UnfinishedCase& c = GetParam();
    AddFiles("C:\\music", 5);
    window.outIndex = IndexOfMethod(c.method);
    c.fault(mp.fs);
    Run();
    EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{c.box});
    EXPECT_EQ(captions.back(), kIdleCaption);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), Progress("100")), 0);
}

const std::string kNotFound = "The system cannot find the file specified.";

void RemoveListsAtTheClose(MemoryFileSystem& fs) {
    fs.onCall = [&fs](Operation operation, const std::string&) {
        if (operation == Operation::Close && fs.Exists("D:\\lists")) fs.Remove("D:\\lists");
    };
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, UnfinishedOutputTest,
    ::testing::Values(
        UnfinishedCase{"ListClose", OutputMethod::List,
                       [](MemoryFileSystem& fs) { fs.FailNext(Operation::Close, kList, "late"); },
                       "ファイルの書き込みを完了できませんでした。\n" + kList + "\nlate"},
        UnfinishedCase{"ListFolderRemoved", OutputMethod::List, RemoveListsAtTheClose,
                       "ファイルの書き込みを完了できませんでした。\n" + kList + "\n" + kNotFound},
        UnfinishedCase{"PageFolderRemoved", OutputMethod::HtmlAbsolute, RemoveListsAtTheClose,
                       "ファイルの書き込みを完了できませんでした。\n" + kList + "\n" + kNotFound}),
    [](const auto& info) { return std::string(info.param.name); });

// A backslash, a slash and a step to the parent folder are each refused in flat and in tree mode.
// The box must quote the pattern, and no name may be asked for.
TEST_F(SelectionRunTest, APatternWithAFolderPartIsRefusedBeforeAnythingIsOpened) {
    mp.fs.AddFile("C:\\music\\live\\a.mp3", 1);
    for (int sub : {0, 1}) {
        for (std::string pattern : {"live\\*.mp3", "live/*.mp3", "..\\*.*"}) {
            window.ext = pattern;
            window.subValue = sub;
            mp.dialogs.shown.clear();
            captions.clear();
            Run();
            ASSERT_EQ(ErrorBoxes().size(), 1u) << pattern;
            EXPECT_NE(ErrorBoxes()[0].find("区切り文字"), std::string::npos);
            EXPECT_NE(ErrorBoxes()[0].find(pattern), std::string::npos);
            EXPECT_EQ(mp.dialogs.shown.size(), 1u);
            EXPECT_EQ(captions, (std::vector<std::string>{kBusyCaption, kIdleCaption}));
        }
    }
    EXPECT_EQ(mp.fs.CallCount(Operation::List), 0);
    EXPECT_FALSE(mp.fs.Exists(kList));
}

TEST_F(SelectionRunTest, AMethodChosenDuringARunAppliesFromTheNextRun) {
    struct Case {
        OutputMethod prepared;
        OutputMethod chosenDuringTheRun;
    };
    for (Case c : {Case{OutputMethod::Copy, OutputMethod::HtmlAbsolute},
                   Case{OutputMethod::Copy, OutputMethod::Shortcut},
                   Case{OutputMethod::List, OutputMethod::Copy},
                   Case{OutputMethod::Shortcut, OutputMethod::List}}) {
        mp.fs.Remove("C:\\music");
        mp.fs.Remove("D:\\lists");
        mp.fs.AddFolder("D:\\lists");
        mp.processes.started.clear();
        AddFiles("C:\\music", 4);
        window.outIndex = IndexOfMethod(c.prepared);
        window.counter = "10";
        mp.dialogs.textAnswers = {"List.txt", "Index.html"};
        mp.dialogs.onProcessEvents = [&] { window.outIndex = IndexOfMethod(c.chosenDuringTheRun); };
        Run();
        std::string what = std::to_string(IndexOfMethod(c.prepared)) + " to " +
                           std::to_string(IndexOfMethod(c.chosenDuringTheRun));
        std::vector<std::string> names = mp.fs.Names("D:\\lists");
        if (c.prepared == OutputMethod::Copy) {
            EXPECT_EQ(names.size(), 4u) << what;
        } else if (c.prepared == OutputMethod::List) {
            EXPECT_EQ(ListLines().size(), 4u) << what;
            EXPECT_EQ(names, std::vector<std::string>{"List.txt"}) << what;
        } else {
            EXPECT_EQ(mp.fs.Lines("C:\\Tumblot\\Output.tmp").size(), 4u) << what;
            EXPECT_TRUE(names.empty()) << what;
        }
        EXPECT_EQ(mp.processes.started.size(), c.prepared == OutputMethod::Shortcut ? 1u : 0u)
            << what;
        EXPECT_TRUE(ErrorBoxes().empty()) << what;
    }
}

TEST_F(SelectionRunTest, CopyRefusesANameThatAFolderInTheDestinationHolds) {
    mp.fs.AddFile("C:\\music\\a.mp3", std::string("a"));
    mp.fs.AddFile("C:\\music\\b.mp3", std::string("b"));
    mp.fs.AddFolder("D:\\lists\\A.MP3");
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    Run();
    EXPECT_TRUE(mp.dialogs.shown.empty());
    EXPECT_TRUE(mp.fs.IsFolder("D:\\lists\\A.MP3"));
    EXPECT_EQ(mp.fs.Contents("D:\\lists\\b.mp3"), "b");
    EXPECT_EQ(mp.fs.CallCount(Operation::Copy), 1);
    EXPECT_EQ(captions.back(), kIdleCaption);
}

TEST_F(SelectionRunTest, AnUnreadableFileIsPassedOverWithoutCountingAndReportedOnceAfterTheRun) {
    AddFiles("C:\\music", 5);
    mp.fs.FailNext(Operation::Copy, "C:\\music\\f02.mp3", "Access is denied.",
                   MemoryFileSystem::kEveryTime);
    mp.fs.FailNext(Operation::Copy, "C:\\music\\f04.mp3", "Access is denied.",
                   MemoryFileSystem::kEveryTime);
    // f02 first, then f04, then f02 again: each is passed over, counted once.
    mp.random.values = {ScriptedRandom::ValueFor(2, 5), ScriptedRandom::ValueFor(4, 5),
                        ScriptedRandom::ValueFor(2, 5)};
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    window.counter = "2";
    Run();
    std::vector<std::string> names = mp.fs.Names("D:\\lists");
    EXPECT_EQ(names.size(), 2u);
    for (const std::string& name : names) EXPECT_TRUE(name != "f02.mp3" && name != "f04.mp3");
    EXPECT_EQ(ErrorBoxes(),
              std::vector<std::string>{
                  "読み取れなかったため、フォルダ 0 個とファイル 2 個を飛ばしました。\n"
                  "最初に飛ばしたもの:\nC:\\music\\f02.mp3\nAccess is denied."});
    // The box comes after the run, before the idle caption.
    EXPECT_EQ(captions.back(), kIdleCaption);
    EXPECT_EQ(captions[captions.size() - 2], Progress("100"));
}

TEST_F(SelectionRunTest, AnUnlistableFolderIsPassedOverAndNamedInTheBoxAfterTheRun) {
    AddFiles("C:\\music", 3);
    AddFiles("C:\\music\\locked", 2);
    // Must fail each time, because the folder is met when counting and again in later look-ups.
    mp.fs.FailNext(Operation::List, "C:\\music\\locked", "Access is denied.",
                   MemoryFileSystem::kEveryTime);
    window.subValue = 1;
    window.counter = "5";
    Run();
    // Every readable file is listed; the locked folder's files are not candidates.
    EXPECT_EQ(ListLines().size(), 3u);
    EXPECT_EQ(ErrorBoxes(),
              std::vector<std::string>{
                  "読み取れなかったため、フォルダ 1 個とファイル 0 個を飛ばしました。\n"
                  "最初に飛ばしたもの:\nC:\\music\\locked\\\nAccess is denied."});
    EXPECT_EQ(captions.back(), kIdleCaption);
}

TEST_F(SelectionRunTest, APassedOverFileIsNamedAlsoWhenTheRunFailsLater) {
    AddFiles("C:\\music", 3);
    mp.fs.FailNext(Operation::Copy, "C:\\music\\f01.mp3", "Access is denied.",
                   MemoryFileSystem::kEveryTime);
    mp.random.values = {ScriptedRandom::ValueFor(1, 3), ScriptedRandom::ValueFor(2, 3)};
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    mp.fs.SetFreeSpace(0);
    Run();
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(ErrorBoxes()[0].rfind("ファイルをコピーできませんでした。\nD:\\lists\\f02.mp3", 0),
              0u);
    EXPECT_NE(ErrorBoxes()[0].find(
                  "ファイル 1 個を飛ばしました。\n最初に飛ばしたもの:\nC:\\music\\f01.mp3"),
              std::string::npos);
}

// Every call of the file system takes a quarter of a millisecond of the clock.
class SlowFolderTest : public SelectionRunTest {
  protected:
    void SetUp() override {
        SelectionRunTest::SetUp();
        // Time moves only when a test moves it, so gaps between passes of events can be measured
        // exactly and don't depend on the speed of the machine.
        mp.fs.onCall = [this](Operation, const std::string&) {
            mp.clock.Advance(std::chrono::microseconds(250));
        };
        mp.dialogs.onProcessEvents = [this] { pumpTimes.push_back(mp.clock.now); };
    }

    // The longest time the window went without its events, from the click to the end.
    std::chrono::milliseconds LongestGap(std::chrono::steady_clock::time_point start) const {
        std::chrono::milliseconds longest{0};
        auto last = start;
        std::vector<std::chrono::steady_clock::time_point> times = pumpTimes;
        // The end of the run counts as a last pass, so a long stretch after the final events is
        // measured too.
        times.push_back(mp.clock.now);
        for (auto time : times) {
            // The cast cuts off fractions of a millisecond: a gap of 50.75 ms counts as 50.
            longest = std::max(longest,
                               std::chrono::duration_cast<std::chrono::milliseconds>(time - last));
            last = time;
        }
        return longest;
    }

    std::vector<std::chrono::steady_clock::time_point> pumpTimes;
};

TEST_F(SlowFolderTest, RefusedDrawsLetTheWindowProcessItsEventsEveryFiftyMilliseconds) {
    AddFiles("C:\\music", 400);
    AddFiles("D:\\lists", 400);
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    auto start = mp.clock.now;
    Run();
    EXPECT_EQ(mp.fs.CallCount(Operation::Copy), 0);
    EXPECT_GT(pumpTimes.size(), 2u);
    EXPECT_LE(LongestGap(start), std::chrono::milliseconds(50));
}

TEST_F(SlowFolderTest, ACloseRequestDuringRefusedDrawsEndsTheRunThere) {
    AddFiles("C:\\music", 400);
    AddFiles("D:\\lists", 400);
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    mp.dialogs.onProcessEvents = [this] { window.State().CloseRequested = true; };
    Run();
    int listingsAtClose = mp.fs.CallCount(Operation::List);
    EXPECT_EQ(mp.dialogs.eventPumps, 1);
    EXPECT_TRUE(mp.dialogs.shown.empty());
    EXPECT_EQ(captions.back(), kIdleCaption);
    EXPECT_FALSE(window.State().RunActive);
    // The run ends at the first pass of events (40 ms in), not after the whole pool of 400
    // draws.
    EXPECT_LT(listingsAtClose, 250);
}

TEST_F(SlowFolderTest, WaitingForTheShortcutMakerKeepsTheWindowLive) {
    AddFiles("C:\\music", 3);
    window.outIndex = IndexOfMethod(OutputMethod::Shortcut);
    mp.processes.waitSlices = 10;
    mp.processes.onRun = [this] { mp.clock.Advance(std::chrono::milliseconds(200)); };
    Run();
    // The maker's wait keeps the window live too.
    EXPECT_GE(mp.dialogs.eventPumps, 3 + 1);
    EXPECT_EQ(mp.fs.Lines("C:\\Tumblot\\Output.tmp").size(), 3u);
}

// The list is written in bunches: its lines reach the file at the window's events now and
// then while the run goes on, not one write a line, and all of them by the end.
TEST_F(SlowFolderTest, TheListReachesItsFileAtTheEventsWhileTheRunGoes) {
    AddFiles("C:\\music", 99);
    window.counter = "90";
    std::vector<std::size_t> linesAtEvents;
    // The window's events take 5 ms each time.
    mp.dialogs.onProcessEvents = [&] {
        linesAtEvents.push_back(ListLines().size());
        mp.clock.Advance(std::chrono::milliseconds(5));
    };
    Run();
    ASSERT_EQ(linesAtEvents.size(), 91u);
    EXPECT_EQ(linesAtEvents.front(), 0u);
    EXPECT_GT(linesAtEvents.back(), 0u);
    EXPECT_LT(linesAtEvents.back(), 90u);
    EXPECT_LT(std::set<std::size_t>(linesAtEvents.begin(), linesAtEvents.end()).size(), 30u);
    EXPECT_EQ(ListLines().size(), 90u);
}

// A 5 GB copy whose every piece takes 20 ms, as on a slow disk: the window keeps its events
// during the copy, and a close request abandons the copy, which leaves nothing behind.
TEST_F(SlowFolderTest, ALargeCopyKeepsTheWindowLiveAndACloseAbandonsIt) {
    mp.fs.AddFile("C:\\music\\big.iso", std::int64_t{5} << 30);
    mp.fs.AddFile("C:\\music\\small.mp3", 1);
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    window.counter = "2";
    int pieces = 0;
    mp.fs.onCopyPiece = [&] {
        ++pieces;
        mp.clock.Advance(std::chrono::milliseconds(20));
        if (pieces == 100) window.State().CloseRequested = true;
    };
    auto start = mp.clock.now;
    Run();
    EXPECT_EQ(pieces, 100);
    EXPECT_LE(LongestGap(start), std::chrono::milliseconds(50));
    EXPECT_FALSE(mp.fs.Exists("D:\\lists\\big.iso"));
    EXPECT_TRUE(mp.dialogs.shown.empty());
    EXPECT_EQ(captions.back(), kIdleCaption);
    EXPECT_FALSE(window.State().RunActive);
}

// A close request while the shortcut maker hangs ends the wait at the next pass of events:
// the run ends without a box and the window may close; the maker is not waited for.
TEST_F(SlowFolderTest, ACloseRequestEndsTheWaitForTheShortcutMaker) {
    AddFiles("C:\\music", 3);
    window.outIndex = IndexOfMethod(OutputMethod::Shortcut);
    mp.processes.waitSlices = 1000;
    // Had the run waited for the end, the maker's failure would show in a box.
    mp.processes.outcome = {1, "lnkforge: the destination does not answer"};
    bool makerRunning = false;
    int pumpsDuringTheWait = 0;
    mp.processes.onRun = [&] {
        makerRunning = true;
        mp.clock.Advance(std::chrono::milliseconds(200));
    };
    mp.dialogs.onProcessEvents = [&] {
        mp.clock.Advance(std::chrono::milliseconds(50));
        if (!makerRunning) return;
        ++pumpsDuringTheWait;
        window.State().CloseRequested = true;
    };
    Run();
    EXPECT_EQ(pumpsDuringTheWait, 1);
    EXPECT_TRUE(mp.dialogs.shown.empty());
    EXPECT_EQ(captions.back(), kIdleCaption);
    EXPECT_FALSE(window.State().RunActive);
    EXPECT_EQ(mp.fs.Lines("C:\\Tumblot\\Output.tmp").size(), 3u);
}

// Two windows of one copy: a second shortcut run while the first one's maker is at work
// writes a path list of its own beside Output.tmp and hands that one to its maker; the
// first run's list stays whole. Alone again, a run takes Output.tmp.
TEST_F(SelectionRunTest, TwoWindowsHandTheirMakersPathListsOfTheirOwn) {
    AddFiles("C:\\music", 3);
    mp.fs.AddFile("C:\\other\\o1.txt", 1);
    mp.fs.AddFile("C:\\other\\o2.txt", 1);
    window.outIndex = IndexOfMethod(OutputMethod::Shortcut);
    FakeMainWindow second;
    second.folderName = "C:\\other";
    second.toFolder = "D:\\lists";
    second.outIndex = IndexOfMethod(OutputMethod::Shortcut);
    std::vector<std::string> firstList;
    std::vector<std::string> secondList;
    mp.processes.onRun = [&] {
        if (mp.processes.started.size() == 1) {
            RunSelection(second, services);
            secondList = mp.fs.Lines(mp.processes.started[1].arguments[0]);
            firstList = mp.fs.Lines(mp.processes.started[0].arguments[0]);
        }
    };
    Run();
    ASSERT_EQ(mp.processes.started.size(), 2u);
    EXPECT_EQ(mp.processes.started[0].arguments[0], "C:\\Tumblot\\Output.tmp");
    EXPECT_EQ(mp.processes.started[1].arguments[0], "C:\\Tumblot\\Output-2.tmp");
    EXPECT_EQ(firstList.size(), 3u);
    for (const std::string& line : firstList) EXPECT_TRUE(line.starts_with("C:\\music\\")) << line;
    EXPECT_EQ(std::set<std::string>(secondList.begin(), secondList.end()),
              (std::set<std::string>{"C:\\other\\o1.txt", "C:\\other\\o2.txt"}));
    EXPECT_TRUE(ErrorBoxes().empty());

    mp.processes.onRun = nullptr;
    Run();
    EXPECT_EQ(mp.processes.started.back().arguments[0], "C:\\Tumblot\\Output.tmp");
}

TEST_F(SelectionRunTest, TheAcceptedCountBeyondNEndsTheLoop) {
    // Two candidates; every copy is taken away again during the events, so number 1 is
    // taken again and again. The loop ends once three have been taken.
    mp.fs.AddFile("C:\\music\\a.mp3", std::string("a"));
    mp.fs.AddFile("C:\\music\\b.mp3", std::string("b"));
    mp.fs.onCall = [this](Operation operation, const std::string& path) {
        if (operation == Operation::List && path == "D:\\lists\\a.mp3")
            mp.fs.Remove("D:\\lists\\a.mp3");
    };
    mp.random.values = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    Run();
    EXPECT_EQ(mp.fs.CallCount(Operation::Copy), 3);
    EXPECT_EQ(mp.dialogs.eventPumps, 3);
}

// A folder of many names that holds none of them: the listing makes each name when it is
// asked for, so millions of candidates cost no memory. Only the last name tells its
// number ("f<count>"), which keeps a pass cheap; any other pattern lists nothing.
class GeneratedListing : public DirectoryListing {
  public:
    GeneratedListing(std::string pattern, std::int64_t count)
        : pattern_(std::move(pattern)), count_(count) {}

    std::string FirstName(const std::string& pattern, int) override {
        // A foreign pattern starts beyond the end, so the first name asked for already reports an
        // empty listing.
        next_ = pattern == pattern_ ? 1 : count_ + 1;
        return NextName();
    }
    std::string NextName() override {
        if (next_ > count_) return "";
        // The comparison uses the position before it is advanced. For a count of 3 the names are
        // f, f, f3 and then the end. Until FirstName has set the position, NextName has no
        // meaningful start.
        return next_++ == count_ ? "f" + std::to_string(count_) : "f";
    }

  private:
    std::string pattern_;
    std::int64_t count_;
    std::int64_t next_ = 0;
};

TEST_F(SelectionRunTest, CountsBeyondSixteenBitsAndUpToTheCapAreDrawn) {
    struct Case {
        std::int64_t count;
        std::string line;  // "" for the cap's message
    };
    const std::vector<Case> cases = {
        {40000, "C:\\music\\f40000"},
        {16'777'216, "C:\\music\\f16777216"},
        {16'777'217, ""},
    };
    for (const Case& c : cases) {
        GeneratedListing listing("C:\\music\\*.*", c.count);
        Platform generated = PlatformBuilder(mp.Services()).Listing(listing).WithoutIndex().Build();
        mp.fs.Remove(kList);
        mp.dialogs.shown.clear();
        mp.dialogs.textAnswers = {"List.txt"};
        window.counter = "1";
        // The last number, then a limit of 1 ends the run at the second taken draw.
        mp.random.values = {static_cast<float>((c.count - 1.0) / static_cast<double>(c.count)),
                            0.0f};
        if (c.count == 16'777'216) mp.random.values.front() = 0.99999994f;
        RunSelection(window, generated);
        if (c.line.empty()) {
            ASSERT_EQ(ErrorBoxes().size(), 1u);
            EXPECT_EQ(ErrorBoxes()[0].rfind("対象のファイルが多すぎます。", 0), 0u);
            EXPECT_TRUE(ListLines().empty());
        } else {
            EXPECT_TRUE(ErrorBoxes().empty()) << c.count;
            EXPECT_EQ(ListLines(), std::vector<std::string>{c.line});
        }
    }
}

}  // namespace
}  // namespace tumblot::test
