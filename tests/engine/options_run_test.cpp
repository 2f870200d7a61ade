// SPDX-License-Identifier: MIT
// The selection run with the options of the options dialog: no repeats across runs, each
// folder the same chance, numbered copies, filling the destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/text_catalogue.h"
#include "app/translation.h"
#include "engine/draw_history.h"
#include "engine/output_methods.h"
#include "engine/selection_run.h"
#include "settings/settings_file.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/list_run.h"
#include "tests/support/memory_platform.h"

namespace tumblot::test {
namespace {

const std::string kList = "D:\\lists\\List.txt";

// Chi-square of counts against equal expectations.
double ChiSquare(const std::map<std::string, int>& counts, int cells, int trials) {
    const double expected = static_cast<double>(trials) / cells;
    double sum = 0;
    for (const auto& [name, count] : counts) sum += (count - expected) * (count - expected);
    sum += (cells - static_cast<int>(counts.size())) * expected * expected;
    return sum / expected;
}

// The entries of an M3U8 playlist as a player reads them: lines that are not comments, each
// a path relative to the playlist's folder ("./" the folder itself, "/" between folders).
std::vector<std::string> PlaylistEntries(const std::vector<std::string>& lines,
                                         const std::string& folderPrefix) {
    std::vector<std::string> paths;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == '#') continue;
        std::string relative = line.rfind("./", 0) == 0 ? line.substr(2) : line;
        std::replace(relative.begin(), relative.end(), '/', '\\');
        paths.push_back(folderPrefix + relative);
    }
    return paths;
}

class OptionsRunTest : public ::testing::Test {
  protected:
    void SetUp() override { PrepareListRun(mp, window); }

    void AddFiles(const std::string& folder, int count, std::int64_t length = 1) {
        for (int i = 1; i <= count; ++i)
            mp.fs.AddFile(folder + "\\f" + std::to_string(100 + i).substr(1) + ".mp3", length);
    }

    // One list run; the list of the run before is removed first.
    std::vector<std::string> ListRun(const std::string& count) {
        mp.fs.Remove(kList);
        mp.dialogs.textAnswers = {"List.txt"};
        window.counter = count;
        RunSelection(window, services, options);
        return mp.fs.Exists(kList) ? mp.fs.Lines(kList) : std::vector<std::string>{};
    }

    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& shown : mp.dialogs.Messages()) texts.push_back(shown.text);
        return texts;
    }

    bool BoxSays(const std::string& text) const {
        for (const std::string& box : Boxes())
            if (box.find(text) != std::string::npos) return true;
        return false;
    }

    std::string HistoryFile() const {
        for (const std::string& name : mp.fs.Names("C:\\Tumblot"))
            if (name.rfind("History-", 0) == 0) return "C:\\Tumblot\\" + name;
        return {};
    }

    MemoryPlatform mp;
    Platform services = mp.Services();
    FakeMainWindow window;
    DrawOptions options;
};

TEST_F(OptionsRunTest, NoRepeatDrawsTheFilesNotInTheHistoryEachEquallyOften) {
    AddFiles("C:\\music", 10);
    options.noRepeat = true;
    const std::vector<std::string> first = ListRun("4");
    ASSERT_EQ(first.size(), 4u);
    const std::string history = mp.fs.Contents(HistoryFile());

    constexpr int kTrials = 6000;
    std::map<std::string, int> counts;
    for (int trial = 0; trial < kTrials; ++trial) {
        mp.fs.AddFile(HistoryFile(), history);
        for (const std::string& line : ListRun("1")) ++counts[line];
    }
    for (const std::string& drawn : first) EXPECT_EQ(counts.count(drawn), 0u) << drawn;
    EXPECT_EQ(counts.size(), 6u);
    // 5 degrees of freedom: above 20.5 one time in a thousand.
    EXPECT_LT(ChiSquare(counts, 6, kTrials), 20.5);
}

TEST_F(OptionsRunTest, AfterTheLastFileANewRoundBeginsAndTheRunGoesOn) {
    AddFiles("C:\\music", 3);
    options.noRepeat = true;
    const std::vector<std::string> first = ListRun("2");
    EXPECT_FALSE(BoxSays(Tr(texts::kNewRoundBegan)));
    EXPECT_EQ(ReadHistoryStatus(services, "C:\\music").drawn, 2);

    const std::vector<std::string> second = ListRun("2");
    ASSERT_EQ(second.size(), 2u);
    // The one file left comes first, then one of the new round.
    EXPECT_EQ(std::count(first.begin(), first.end(), second[0]), 0);
    EXPECT_EQ(std::count(first.begin(), first.end(), second[1]), 1);
    EXPECT_TRUE(BoxSays(Tr(texts::kNewRoundBegan)));
    const HistoryStatus status = ReadHistoryStatus(services, "C:\\music");
    EXPECT_EQ(status.drawn, 2);
    EXPECT_EQ(status.candidates, 3);

    // The new round's history holds the second run's two files: the third run draws the
    // one not among them first.
    const std::vector<std::string> third = ListRun("1");
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(std::count(second.begin(), second.end(), third[0]), 0);
}

TEST_F(OptionsRunTest, AFileAddedLaterIsDrawnAtOnce) {
    AddFiles("C:\\music", 3);
    options.noRepeat = true;
    ASSERT_EQ(ListRun("3").size(), 3u);
    mp.fs.AddFile("C:\\music\\new.mp3", 1);
    EXPECT_EQ(ListRun("1"), std::vector<std::string>{"C:\\music\\new.mp3"});
}

TEST_F(OptionsRunTest, ADamagedHistoryIsToldAndStartedAfresh) {
    AddFiles("C:\\music", 3);
    options.noRepeat = true;
    ListRun("1");
    const std::string path = HistoryFile();
    for (const std::string& damage :
         {std::string("garbage"),
          std::string("Tumblot draw history 1\r\ndrawn 1 of 3\r\nentries 2\r\n"
                      "0123456789abcdef\r\n"),
          std::string("Tumblot draw history 1\r\ndrawn 1 of 3\r\nentries 1\r\nxyz\r\n"),
          std::string("Tumblot draw history 1\r\ndrawn 1 of 3\r\nentries 999999999999\r\n")}) {
        mp.fs.AddFile(path, damage);
        mp.dialogs = ScriptedDialogs();
        EXPECT_EQ(ListRun("3").size(), 3u) << damage;
        EXPECT_TRUE(BoxSays(Tr(texts::kHistoryDamaged, {path}))) << damage;
        EXPECT_EQ(mp.fs.Lines(path)[0], "Tumblot draw history 1");
        EXPECT_EQ(ReadHistoryStatus(services, "C:\\music").drawn, 3);
    }
}

TEST_F(OptionsRunTest, OnlyDeliveredFilesGoIntoTheHistory) {
    AddFiles("C:\\music", 2);
    options.noRepeat = true;
    // A list whose writing fails delivers nothing.
    mp.fs.FailNext(Operation::Close, kList);
    ListRun("2");
    EXPECT_EQ(ReadHistoryStatus(services, "C:\\music").drawn, 0);
    // A copy that cannot be read is passed over; the other one counts.
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    mp.fs.FailNext(Operation::Copy, "C:\\music\\f01.mp3");
    RunSelection(window, services, options);
    EXPECT_EQ(ReadHistoryStatus(services, "C:\\music").drawn, 1);
    EXPECT_TRUE(mp.fs.Exists("D:\\lists\\f02.mp3"));
}

TEST_F(OptionsRunTest, ForgettingAFolderStartsItsHistoryAfresh) {
    AddFiles("C:\\music", 2);
    options.noRepeat = true;
    ListRun("2");
    // The folder as typed, with or without its separator, in any letter case on Windows.
    EXPECT_EQ(ReadHistoryStatus(services, "c:\\MUSIC\\").drawn, 2);
    ForgetDrawHistory(services, "C:\\music");
    EXPECT_EQ(ReadHistoryStatus(services, "C:\\music").drawn, 0);
    EXPECT_EQ(ListRun("2").size(), 2u);
    EXPECT_FALSE(BoxSays(Tr(texts::kNewRoundBegan)));
}

TEST_F(OptionsRunTest, EachFolderTheSameChanceWhateverItsSize) {
    mp.fs.AddFile("C:\\music\\one\\alone.mp3", 1);
    AddFiles("C:\\music\\many", 9);
    window.subValue = 1;
    options.perFolder = true;
    constexpr int kTrials = 4000;
    std::map<std::string, int> counts;
    for (int trial = 0; trial < kTrials; ++trial)
        for (const std::string& line : ListRun("1")) ++counts[line];
    // Half go to the lone file; the other half spread evenly over the nine.
    const int alone = counts["C:\\music\\one\\alone.mp3"];
    EXPECT_NEAR(alone, kTrials / 2, 4 * 32);  // four standard deviations
    counts.erase("C:\\music\\one\\alone.mp3");
    EXPECT_LT(ChiSquare(counts, 9, kTrials - alone), 26.1);  // 8 degrees, one in a thousand
    // Without repeats within a run, a run of all ten still gives each once.
    std::vector<std::string> all = ListRun("10");
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 10u);
}

struct NumberingCase {
    const char* name;
    std::vector<std::string> inDestination;
    const char* count;
    int files;
    std::vector<std::string> expectedFirst;  // the first copies' names, in draw order
};

class NumberedCopiesTest : public OptionsRunTest,
                           public ::testing::WithParamInterface<NumberingCase> {};

TEST_P(NumberedCopiesTest, NumbersContinueAfterTheHighestInTheDestination) {
    const NumberingCase& c = GetParam();
    AddFiles("C:\\music", c.files);
    mp.fs.AddFolder("D:\\stick");
    for (const std::string& name : c.inDestination) mp.fs.AddFile("D:\\stick\\" + name, 1);
    window.toFolder = "D:\\stick";
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    window.counter = c.count;
    options.numberCopies = true;
    mp.random.values = {0.0f, 0.0f, 0.0f};  // the first remaining candidate, each time
    RunSelection(window, services, options);
    std::vector<std::string> names = mp.fs.Names("D:\\stick");
    for (const std::string& expected : c.expectedFirst)
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end())
            << c.name << ": " << expected;
    EXPECT_EQ(names.size(), c.inDestination.size() +
                                std::min(std::stoul(c.count), static_cast<unsigned long>(c.files)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberedCopiesTest,
    ::testing::Values(
        NumberingCase{"EmptyDestination", {}, "3", 5, {"01 f01.mp3", "02 f05.mp3", "03 f04.mp3"}},
        NumberingCase{"AfterSeven",
                      {"07 old.mp3", "x.mp3", "123abc.mp3"},
                      "3",
                      5,
                      {"08 f01.mp3", "09 f05.mp3", "10 f04.mp3"}},
        NumberingCase{"WidthOfAHundred", {}, "100", 120, {"001 f01.mp3"}},
        NumberingCase{"WidthGrowsWithTheHighest", {"98 a.mp3"}, "3", 3, {"099 f01.mp3"}}),
    [](const ::testing::TestParamInfo<NumberingCase>& info) { return info.param.name; });

TEST_F(OptionsRunTest, NumberedSubfoldersHoldAtMostTheirShareAndGoOnWhereTheLastEnded) {
    AddFiles("C:\\music", 9);
    mp.fs.AddFolder("D:\\stick");
    window.toFolder = "D:\\stick";
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    window.counter = "4";
    options.numberCopies = true;
    options.filesPerFolder = 3;
    options.copyPlaylist = true;
    RunSelection(window, services, options);
    EXPECT_EQ(mp.fs.Names("D:\\stick").size(), 3u);  // 01, 02 and the playlist
    ASSERT_EQ(mp.fs.Names("D:\\stick\\01").size(), 3u);
    ASSERT_EQ(mp.fs.Names("D:\\stick\\02").size(), 1u);
    EXPECT_EQ(mp.fs.Names("D:\\stick\\02")[0].substr(0, 3), "04 ");
    for (const std::string& entry :
         PlaylistEntries(mp.fs.Lines("D:\\stick\\Playlist.m3u8"), "D:\\stick\\"))
        EXPECT_TRUE(mp.fs.Exists(entry)) << entry;

    // The next run fills 02 first, then opens 03.
    window.counter = "3";
    RunSelection(window, services, options);
    std::vector<std::string> second = mp.fs.Names("D:\\stick\\02");
    std::sort(second.begin(), second.end());
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[2].substr(0, 3), "06 ");
    ASSERT_EQ(mp.fs.Names("D:\\stick\\03").size(), 1u);
    EXPECT_EQ(mp.fs.Names("D:\\stick\\03")[0].substr(0, 3), "07 ");
}

TEST_F(OptionsRunTest, ASubfolderThatCannotBeMadeEndsTheRunWithItsPath) {
    AddFiles("C:\\music", 2);
    mp.fs.AddFolder("D:\\stick");
    window.toFolder = "D:\\stick";
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    options.numberCopies = true;
    options.filesPerFolder = 1;
    mp.fs.FailNext(Operation::Create, "D:\\stick\\01", "denied", MemoryFileSystem::kEveryTime);
    RunSelection(window, services, options);
    EXPECT_TRUE(BoxSays("D:\\stick\\01"));
    EXPECT_TRUE(mp.fs.Names("D:\\stick").empty());
}

TEST_F(OptionsRunTest, FillTakesFilesUntilNoneLeftFitsTheFreeRoom) {
    // Blocks of 4096 bytes and ten of them free, one held back by the reserve.
    mp.fs.AddFolder("D:\\stick");
    window.toFolder = "D:\\stick";
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    window.counter = "1";  // the file count gives way to the free room
    mp.fs.SetBlockSize(4096);
    mp.fs.SetFreeSpace(10 * 4096);
    options.fill = true;
    options.reserveMegabytes = 4096.0 / 1048576.0;
    const std::map<std::string, std::int64_t> lengths = {
        {"big.mp3", 5 * 4096 + 1}, {"four.mp3", 4 * 4096}, {"two.mp3", 4097}, {"one.mp3", 1},
        {"tiny.mp3", 10},          {"huge.mp3", 20 * 4096}};
    for (const auto& [name, length] : lengths) mp.fs.AddFile("C:\\music\\" + name, length);
    for (int trial = 0; trial < 20; ++trial) {
        for (const std::string& name : mp.fs.Names("D:\\stick")) mp.fs.Remove("D:\\stick\\" + name);
        mp.fs.SetFreeSpace(10 * 4096);
        mp.dialogs = ScriptedDialogs();
        RunSelection(window, services, options);
        std::int64_t blocks = 0;
        std::set<std::string> copied;
        for (const std::string& name : mp.fs.Names("D:\\stick")) {
            copied.insert(name);
            blocks += (lengths.at(name) + 4095) / 4096;
        }
        EXPECT_LE(blocks, 9);
        for (const auto& [name, length] : lengths)
            if (!copied.count(name)) {
                EXPECT_GT(blocks + (length + 4095) / 4096, 9) << name;
            }
        const int passed = static_cast<int>(lengths.size() - copied.size());
        EXPECT_TRUE(BoxSays(Tr(texts::kFilesDidNotFit, {std::to_string(passed)})));
    }
}

TEST_F(OptionsRunTest, FillLeavesRoomForThePlaylistAndTheSubfolders) {
    mp.fs.AddFolder("D:\\stick");
    window.toFolder = "D:\\stick";
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    AddFiles("C:\\music", 40, 1000);
    mp.fs.SetBlockSize(512);
    mp.fs.SetFreeSpace(20 * 1024);
    options.fill = true;
    options.copyPlaylist = true;
    options.numberCopies = true;
    options.filesPerFolder = 4;
    RunSelection(window, services, options);
    // The volume takes every copy, folder and line the draw counted: no write fails.
    for (const auto& shown : mp.dialogs.Messages())
        EXPECT_NE(shown.title, Tr(texts::kErrorTitle)) << shown.text;
    const std::vector<std::string> entries =
        PlaylistEntries(mp.fs.Lines("D:\\stick\\Playlist.m3u8"), "D:\\stick\\");
    ASSERT_GT(entries.size(), 8u);
    for (const std::string& entry : entries) EXPECT_TRUE(mp.fs.Exists(entry)) << entry;
    EXPECT_TRUE(BoxSays(Tr(texts::kFilesDidNotFit, {std::to_string(40 - entries.size())})));
}

TEST_F(OptionsRunTest, PassingOverUnderASizeLimitTakesSmallerFilesAfterALargeOne) {
    window.selectedOption = 1;
    window.limitUnit = "MB";  // 0.001 MB: 1048 bytes
    options.passOverWhatDoesNotFit = true;
    mp.fs.AddFile("C:\\music\\large.mp3", 5000);
    mp.fs.AddFile("C:\\music\\small.mp3", 1000);
    mp.random.values = {0.0f};  // large first
    std::vector<std::string> lines = ListRun("0.001");
    EXPECT_EQ(lines, std::vector<std::string>{"C:\\music\\small.mp3"});
    EXPECT_TRUE(BoxSays(Tr(texts::kFilesDidNotFit, {"1"})));
}

TEST_F(OptionsRunTest, TheCopiesPlaylistResolvesFromItsFolderInDrawOrder) {
    AddFiles("C:\\music", 4);
    mp.fs.AddFile("C:\\music\\#1 hit.mp3", 1);
    mp.fs.AddFolder("D:\\stick");
    window.toFolder = "D:\\stick";
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    window.counter = "5";
    options.copyPlaylist = true;
    options.numberCopies = true;
    RunSelection(window, services, options);
    const std::vector<std::string> lines = mp.fs.Lines("D:\\stick\\Playlist.m3u8");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "#EXTM3U");
    const std::vector<std::string> entries = PlaylistEntries(lines, "D:\\stick\\");
    ASSERT_EQ(entries.size(), 5u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_TRUE(mp.fs.Exists(entries[i])) << entries[i];
        // Draw order: the numbers the copies' names begin with.
        EXPECT_EQ(entries[i].substr(std::string("D:\\stick\\").size(), 3),
                  "0" + std::to_string(i + 1) + " ");
        EXPECT_EQ(lines[1 + 2 * i], "#EXTINF:-1," + entries[i].substr(9));
    }
    // Unnumbered, a name that begins with "#" is still an entry, not a comment.
    for (const std::string& name : mp.fs.Names("D:\\stick")) mp.fs.Remove("D:\\stick\\" + name);
    options.numberCopies = false;
    RunSelection(window, services, options);
    const std::vector<std::string> unnumbered =
        PlaylistEntries(mp.fs.Lines("D:\\stick\\Playlist.m3u8"), "D:\\stick\\");
    EXPECT_EQ(std::count(unnumbered.begin(), unnumbered.end(), "D:\\stick\\#1 hit.mp3"), 1);
    for (const std::string& entry : unnumbered) EXPECT_TRUE(mp.fs.Exists(entry)) << entry;
    // Without the option, no playlist.
    mp.fs.Remove("D:\\stick");
    mp.fs.AddFolder("D:\\stick");
    options.copyPlaylist = false;
    RunSelection(window, services, options);
    EXPECT_FALSE(mp.fs.Exists("D:\\stick\\Playlist.m3u8"));
}

TEST_F(OptionsRunTest, SettingIniKeepsItsBytesWhateverTheOptions) {
    AddFiles("C:\\music", 5);
    auto savedAfterRun = [this](const DrawOptions& with) {
        MemoryPlatform other;
        other.fs.AddFolder("C:\\music");
        other.fs.AddFolder("D:\\lists");
        for (const std::string& name : mp.fs.Names("C:\\music"))
            other.fs.AddFile("C:\\music\\" + name, 1);
        Platform platform = other.Services();
        FakeMainWindow shown;
        shown.folderName = "C:\\music";
        shown.toFolder = "D:\\lists";
        shown.outIndex = IndexOfMethod(OutputMethod::List);
        other.dialogs.textAnswers = {"List.txt"};
        RunSelection(shown, platform, with);
        SaveSettings(shown, platform);
        return other.fs.Contents("C:\\Tumblot\\Setting.ini");
    };
    DrawOptions every;
    every.noRepeat = every.perFolder = every.numberCopies = every.fill = true;
    every.passOverWhatDoesNotFit = every.copyPlaylist = true;
    every.filesPerFolder = 3;
    every.reserveMegabytes = 1;
    const std::string plain = savedAfterRun(DrawOptions{});
    EXPECT_EQ(savedAfterRun(every), plain);
    std::size_t lines = static_cast<std::size_t>(std::count(plain.begin(), plain.end(), '\n'));
    EXPECT_EQ(lines, 11u);
}

}  // namespace
// The tree changes while the draw gathers its candidates: a file of the folder the walk
// takes first goes and another comes, once that folder was gathered. Each number stays the
// file the gather gave it, so the history still holds back what it holds; the removed file
// is never delivered; the new one waits for the next run. With the index and without one.
TEST_F(OptionsRunTest, ATreeChangedDuringTheGatherKeepsEachNumbersFile) {
    for (bool indexed : {true, false}) {
        SCOPED_TRACE(indexed ? "indexed" : "walked");
        const std::string root = std::string("C:\\music\\") + (indexed ? "i" : "w");
        for (const char* folder : {"a", "b", "c"}) AddFiles(root + "\\" + folder, 5);
        window.folderName = root;
        window.subValue = 1;
        options.noRepeat = true;
        {
            DrawHistory history(services, root + "\\");
            history.Record(CandidateKey("c\\f02.mp3"));
            history.Save({1, 15});
        }
        services.folders = indexed ? &mp.fs : nullptr;
        bool changed = false;
        const auto change = [&] {
            if (std::exchange(changed, true)) return;
            mp.fs.Remove(root + "\\c\\f01.mp3");
            mp.fs.AddFile(root + "\\c\\f06.mp3", 1);
        };
        // The index lists nothing for the gather: the change comes at the first event pass,
        // before the first file drawn is delivered (which may be the one removed: no check
        // can see a removal between itself and the delivery). The walk lists c, then b, at
        // the count and again at the gather.
        int listingsOfC = 0;
        int listingsOfCAtTheCount = -1;
        if (indexed) {
            mp.dialogs.onProcessEvents = change;
        } else {
            mp.fs.onCall = [&](Operation, const std::string& path) {
                if (path == root + "\\c\\*.*") ++listingsOfC;
                if (path != root + "\\b\\*.*") return;
                if (listingsOfCAtTheCount < 0)
                    listingsOfCAtTheCount = listingsOfC;
                else if (listingsOfC > listingsOfCAtTheCount)
                    change();
            };
        }
        const std::vector<std::string> lines = ListRun("12");
        mp.fs.onCall = nullptr;
        mp.dialogs.onProcessEvents = nullptr;
        EXPECT_TRUE(changed);
        EXPECT_EQ(lines.size(), 12u);
        const std::set<std::string> listed(lines.begin(), lines.end());
        EXPECT_EQ(listed.size(), lines.size()) << "a file listed twice";
        const std::string removed = root + "\\c\\f01.mp3";
        const bool removedAtItsOwnPass = indexed && !lines.empty() && lines.front() == removed;
        EXPECT_TRUE(listed.count(removed) == 0 || removedAtItsOwnPass);
        EXPECT_EQ(listed.count(root + "\\c\\f02.mp3"), 0u) << "held back by the history";
        EXPECT_EQ(listed.count(root + "\\c\\f06.mp3"), 0u) << "under another file's number";
        EXPECT_FALSE(BoxSays(Tr(texts::kNewRoundBegan)));
    }
}

}  // namespace tumblot::test
