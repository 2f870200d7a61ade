#include "engine/selection_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/captions.h"
#include "engine/output_methods.h"
#include "platform/attributes.h"
#include "platform/error_message.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/memory_platform.h"

namespace tumblot::test {
namespace {

const std::string kList = "D:\\lists\\List.txt";

std::string Progress(const std::string& percent) {
    return std::string(kBusyCaption) + percent + kProgressSuffix;
}

// A chain of folders below C:\music one level deeper than the walk may go.
void AddTooDeepChain(MemoryPlatform& mp) {
    std::string folder = "C:\\music";
    for (int depth = 0; depth <= 256; ++depth) folder += "\\d";
    mp.fs.AddFolder(folder);
}

class SelectionRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mp.fs.AddFolder("C:\\music");
        mp.fs.AddFolder("D:\\lists");
        window.folderName = "C:\\music";
        window.toFolder = "D:\\lists";
        window.outIndex = kMethodList;
        window.onStartCaption = [this](const std::string& c) { captions.push_back(c); };
        mp.dialogs.textAnswers = {"List.txt"};
    }

    // count files f01.mp3, f02.mp3 ... in a folder, each 1 byte long.
    void AddFiles(const std::string& folder, int count) {
        for (int i = 1; i <= count; ++i) {
            std::string name = (i < 10 ? "f0" : "f") + std::to_string(i) + ".mp3";
            mp.fs.AddFile(folder + "\\" + name, 1);
        }
    }

    void Run() { RunSelection(window, services); }

    std::vector<std::string> ListLines() { return mp.fs.Lines(kList); }

    std::vector<std::string> ErrorBoxes() const {
        std::vector<std::string> texts;
        for (const auto& shown : mp.dialogs.Messages())
            if (shown.title == kErrorTitle) texts.push_back(shown.text);
        return texts;
    }

    MemoryPlatform mp;
    Platform services = mp.Services();
    FakeMainWindow window;
    std::vector<std::string> captions;
};

TEST_F(SelectionRunTest, CountLimitWritesExactlyThatManyDistinctFilesAndShows110Last) {
    AddFiles("C:\\music", 25);
    Run();
    std::vector<std::string> lines = ListLines();
    EXPECT_EQ(lines.size(), 10u);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 10u);
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("C:\\music\\f", 0), 0u) << line;

    std::vector<std::string> expected = {kBusyCaption};
    for (int p = 10; p <= 110; p += 10) expected.push_back(Progress(std::to_string(p)));
    expected.push_back(Progress("100"));
    expected.push_back(kIdleCaption);
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(window.State().FileLimit, 10);
    EXPECT_EQ(mp.dialogs.eventPumps, 11);
    EXPECT_EQ(mp.random.seeds, 1);
    EXPECT_FALSE(window.State().RunActive);
}

TEST_F(SelectionRunTest, FewerCandidatesThanTheLimitAreEachWrittenOnce) {
    AddFiles("C:\\music", 29);
    window.counter = "100";
    Run();
    std::vector<std::string> lines = ListLines();
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 29u);
    EXPECT_EQ(lines.size(), 29u);
    // The percentage divides first: 29 of 100 shows 28.
    ASSERT_GE(captions.size(), 3u);
    EXPECT_EQ(captions[captions.size() - 3], Progress("28"));
}

TEST_F(SelectionRunTest, DrawsTheWholePartOfNTimesUPlusOne) {
    AddFiles("C:\\music", 4);
    mp.random.values = {0.0f, 0.99999994f, 0.5f, 0.25f};
    Run();
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"C:\\music\\f01.mp3", "C:\\music\\f04.mp3",
                                                     "C:\\music\\f03.mp3", "C:\\music\\f02.mp3"}));
}

TEST_F(SelectionRunTest, NumbersDrawnBeforeAreRefusedWithoutALookUp) {
    AddFiles("C:\\music", 3);
    mp.random.values = {0.1f, 0.5f, 0.9f};
    Run();
    int listingsWithoutRepeats = mp.fs.CallCount(Operation::List);

    mp.dialogs.textAnswers = {"List.txt"};
    mp.dialogs.messageAnswers = {MessageAnswer::Yes};
    mp.random.values = {0.1f, 0.1f, 0.1f, 0.5f, 0.1f, 0.5f, 0.9f};
    Run();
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
        EXPECT_EQ(captions[1], c.firstProgress) << c.counter;
        EXPECT_EQ(captions.back(), kIdleCaption);
    }
}

TEST_F(SelectionRunTest, FileCountOutsideSixteenBitsIsRefusedBeforeAnythingOpens) {
    AddFiles("C:\\music", 3);
    for (std::string counter : {"40000", "-32769"}) {
        window.counter = counter;
        captions.clear();
        Run();
        EXPECT_EQ(window.State().FileLimit, 10);
        ASSERT_EQ(ErrorBoxes().size(), 1u);
        EXPECT_NE(ErrorBoxes()[0].find("32767"), std::string::npos);
        EXPECT_EQ(captions, (std::vector<std::string>{kBusyCaption, kIdleCaption}));
        EXPECT_EQ(mp.fs.CallCount(Operation::List), 0);
        mp.dialogs.shown.clear();
    }
    EXPECT_FALSE(mp.fs.Exists(kList));
}

TEST_F(SelectionRunTest, SizeLimitEmitsAnExactFitAndNothingWhenTheFirstFileIsTooLarge) {
    window.unitCaption = "mb";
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
    window.unitCaption = "MB";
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
    window.unitCaption = "MB";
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
    window.outIndex = kMethodShortcut;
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
    window.outIndex = kMethodCopy;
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

TEST_F(SelectionRunTest, CopyIntoTheTargetFolderItselfCopiesNothing) {
    AddFiles("C:\\music", 5);
    window.outIndex = kMethodCopy;
    window.toFolder = "C:\\music\\";
    Run();
    EXPECT_EQ(mp.fs.CallCount(Operation::Copy), 0);
    EXPECT_EQ(captions, (std::vector<std::string>{kBusyCaption, Progress("100"), kIdleCaption}));
}

TEST_F(SelectionRunTest, FolderChecksComeInTheirOrderBeforeAnythingIsPrepared) {
    struct Case {
        int method;
        std::string target;
        std::string destination;
        std::string message;  // empty: the checks pass and the name is asked for
    };
    const std::string drive =
        "Html(相対)では対象フォルダと出力先のドライブが同一でなくてはなりません。";
    const std::string empty = "対象フォルダあるいは出力先のフォルダが入力されていません。";
    const std::vector<Case> cases = {
        {kMethodHtmlRelative, "C:\\music", "D:\\lists", drive},
        {kMethodHtmlRelative, "", "C:\\lists", drive},
        {kMethodHtmlRelative, "C:\\music", "", drive},
        {kMethodHtmlRelative, "", "", empty},
        {kMethodList, "C:\\music", "", empty},
        {kMethodCopy, "", "D:\\lists", empty},
        {kMethodHtmlRelative, "c:\\music", "C:\\lists", ""},
    };
    for (const Case& c : cases) {
        window.outIndex = c.method;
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
    EXPECT_EQ(mp.fs.CallCount(Operation::List), 0);
    EXPECT_EQ(captions, (std::vector<std::string>{kBusyCaption, kIdleCaption}));
    EXPECT_EQ(mp.dialogs.Messages().back().title, "情報");
}

TEST_F(SelectionRunTest, FieldsAreReadAfreshAtEachUse) {
    // The pattern edited during the run applies to the later look-ups.
    mp.fs.AddFile("C:\\music\\a.mp3", 1);
    mp.fs.AddFile("C:\\music\\b.mp3", 1);
    mp.fs.AddFile("C:\\music\\c.txt", 1);
    mp.random.values = {0.0f, 0.5f, 0.99f};
    window.ext = "*.*";
    mp.dialogs.onProcessEvents = [this] { window.ext = "*.txt"; };
    Run();
    // Draw 1 is a.mp3; afterwards only c.txt is listed, so 2 and 3 name nothing.
    EXPECT_EQ(ListLines(), std::vector<std::string>{"C:\\music\\a.mp3"});
}

struct FailureCase {
    const char* name;
    int method;
    std::function<void(MemoryPlatform&)> arrange;
    std::string sentence;  // the first line of the error box
};

class SelectionRunFailureTest : public SelectionRunTest,
                                public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SelectionRunFailureTest, ShowsTheErrorBoxFinishesTheOutputAndReturnsToIdle) {
    const FailureCase& c = GetParam();
    AddFiles("C:\\music", 5);
    window.outIndex = c.method;
    window.subValue = 1;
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
        {"UnwritableDestination", kMethodList,
         [](MemoryPlatform& mp) { mp.fs.Remove("D:\\lists"); }, "ファイルを作成できませんでした。"},
        {"FullDiskDuringTheList", kMethodList, [](MemoryPlatform& mp) { mp.fs.SetFreeSpace(40); },
         "ファイルに書き込めませんでした。"},
        {"SourceRemovedMidRun", kMethodCopy,
         [](MemoryPlatform& mp) {
             mp.dialogs.onProcessEvents = [&mp] { mp.fs.Remove("C:\\music"); };
         },
         "ファイルをコピーできませんでした。"},
        {"TreeGrowsTooDeepMidRun", kMethodHtmlAbsolute,
         [](MemoryPlatform& mp) { mp.dialogs.onProcessEvents = [&mp] { AddTooDeepChain(mp); }; },
         "フォルダの階層が深すぎます。"},
        {"MissingShortcutMaker", kMethodShortcut,
         [](MemoryPlatform& mp) { mp.processes.failReason = "No such file or directory"; },
         "プログラムを起動できませんでした。"},
        {"TooDeepTree", kMethodList, AddTooDeepChain, "フォルダの階層が深すぎます。"},
    };
}

INSTANTIATE_TEST_SUITE_P(Failures, SelectionRunFailureTest, ::testing::ValuesIn(FailureCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionRunTest, AFailedRunLeavesAFinishedOutput) {
    AddFiles("C:\\music", 5);
    window.outIndex = kMethodHtmlAbsolute;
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
    mp.fs.Remove("C:\\music\\d");

    // The shortcut method still hands over what was written when the maker is there.
    mp.processes.failReason.clear();
    window.outIndex = kMethodShortcut;
    pumps = 0;
    Run();
    EXPECT_EQ(mp.fs.Lines("C:\\Tumblot\\Output.tmp").size(), 2u);
    EXPECT_EQ(mp.processes.started.size(), 1u);
}

TEST_F(SelectionRunTest, ASecondStartDuringARunIsIgnored) {
    AddFiles("C:\\music", 3);
    mp.dialogs.onProcessEvents = [this] { RunSelection(window, services); };
    Run();
    EXPECT_EQ(ListLines().size(), 3u);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), kBusyCaption), 1);
    EXPECT_FALSE(window.State().RunActive);
}

TEST_F(SelectionRunTest, ClosingTheWindowEndsTheRunAfterTheCurrentFile) {
    AddFiles("C:\\music", 5);
    window.outIndex = kMethodHtmlRelative;
    window.toFolder = "C:\\pages";
    mp.fs.AddFolder("C:\\pages");
    mp.dialogs.textAnswers = {"Index.html"};
    mp.dialogs.onProcessEvents = [this] { window.State().CloseRequested = true; };
    Run();
    EXPECT_EQ(mp.fs.Lines("C:\\pages\\Index.html").size(), 8u + 1u + 4u);
    EXPECT_EQ(captions.back(), kIdleCaption);
    EXPECT_EQ(mp.dialogs.eventPumps, 1);
}

}  // namespace
}  // namespace tumblot::test
