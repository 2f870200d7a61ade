// SPDX-License-Identifier: MIT
#include "engine/folder_walk.h"
#include "engine/folder_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/indexed_walk.h"
#include "engine/limit_error.h"
#include "platform/attributes.h"
#include "platform/memory/memory_file_system.h"
#include "platform/platform_error.h"
#include "tests/support/manual_clock.h"
#include "tests/support/walk_differential.h"

namespace tumblot::test {
namespace {

// The pictures tree: every folder lists "." and ".." first, then the entries in this order.
class FolderWalkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs.AddFolder("C:\\pics\\98");
        fs.AddFile("C:\\pics\\a.jpg", 1);
        fs.AddFile("C:\\pics\\b.jpg", 1);
        fs.AddFolder("C:\\pics\\misc");
        fs.AddFolder("C:\\pics\\old\\deep");
        fs.AddFile("C:\\pics\\98\\x.jpg", 1);
        fs.AddFile("C:\\pics\\98\\y.jpg", 1);
        fs.AddFile("C:\\pics\\misc\\m.jpg", 1);
        fs.AddFile("C:\\pics\\old\\o.jpg", 1);
        fs.AddFile("C:\\pics\\old\\deep\\d.jpg", 1);
    }

    // With indexed, the walk keeps an index behind the file system's change watch.
    FolderWalk Walk(bool indexed = false) {
        return FolderWalk(
            listing, fs,
            [this] {
                ++patternReads;
                return pattern;
            },
            "\\", indexed ? &fs : nullptr, indexed ? &fs : nullptr);
    }

    std::vector<std::string> AllInOrder(const std::string& root) {
        FolderWalk walk = Walk();
        return AllInOrder(walk, root);
    }

    static std::vector<std::string> AllInOrder(FolderWalk& walk, const std::string& root) {
        std::vector<std::string> paths;
        std::int32_t count = walk.CountTreeFiles(root);
        for (std::int32_t n = 1; n <= count; ++n) paths.push_back(walk.FindTreeFile(root, n));
        return paths;
    }

    // The listing patterns started, in order.
    class RecordingListing : public DirectoryListing {
      public:
        explicit RecordingListing(DirectoryListing& inner) : inner_(inner) {}
        std::string FirstName(const std::string& pattern, int admittedAttributes) override {
            started.push_back(pattern);
            return inner_.FirstName(pattern, admittedAttributes);
        }
        std::string NextName() override { return inner_.NextName(); }
        void EndListing() override { inner_.EndListing(); }
        std::vector<std::string> started;

      private:
        DirectoryListing& inner_;
    };

    MemoryFileSystem fs;
    RecordingListing listing{fs};
    std::string pattern = "*.*";
    int patternReads = 0;
};

TEST_F(FolderWalkTest, NumbersFilesInFolderPostOrderWithSubfoldersReversed) {
    for (bool indexed : {false, true}) {
        SCOPED_TRACE(indexed ? "indexed" : "walked");
        patternReads = 0;
        FolderWalk walk = Walk(indexed);
        EXPECT_EQ(AllInOrder(walk, "C:\\pics\\"),
                  (std::vector<std::string>{"C:\\pics\\old\\deep\\d.jpg", "C:\\pics\\old\\o.jpg",
                                            "C:\\pics\\misc\\m.jpg", "C:\\pics\\98\\x.jpg",
                                            "C:\\pics\\98\\y.jpg", "C:\\pics\\a.jpg",
                                            "C:\\pics\\b.jpg"}));
        // The count reads the pattern once per folder whose files it lists (the indexed
        // one also before it reads the first folder), the walk at every such listing of a
        // lookup, the index once per lookup.
        EXPECT_EQ(patternReads, 5 + (indexed ? 1 + 7 : 1 + 2 + 3 + 4 + 4 + 5 + 5));
        EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 4), "C:\\pics\\98\\x.jpg");
        EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 7), "C:\\pics\\b.jpg");
        EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 8), "");
        EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 0), "C:\\pics\\old\\deep\\d.jpg");
        EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", -5), "C:\\pics\\old\\deep\\d.jpg");
        EXPECT_EQ(walk.FindTreeFile("C:\\pics\\old\\", 2), "C:\\pics\\old\\o.jpg");
    }
}

TEST_F(FolderWalkTest, EntersOnlyPlainFoldersAndCountsFilesOfAnyAttribute) {
    fs.AddFolder("C:\\pics\\hidden", kAttrHidden);
    fs.AddFile("C:\\pics\\hidden\\h.jpg", 1);
    fs.AddFolder("C:\\pics\\sys", kAttrSystem);
    fs.AddFile("C:\\pics\\sys\\s.jpg", 1);
    fs.AddFile("C:\\pics\\98\\secret.jpg", 1, kAttrHidden | kAttrSystem | kAttrReadOnly);
    fs.AddFolder("C:\\pics\\folder.jpg");  // matches the pattern, yet is no file
    fs.AddFile("C:\\pics\\folder.jpg\\inner.jpg", 1);
    fs.AddFile("C:\\pics\\notes.txt", 1);
    pattern = "*.JPG";

    std::vector<std::string> paths = AllInOrder("C:\\pics\\");
    EXPECT_EQ(paths.size(), 9u);
    EXPECT_EQ(paths.front(), "C:\\pics\\folder.jpg\\inner.jpg");
    EXPECT_NE(std::find(paths.begin(), paths.end(), "C:\\pics\\98\\secret.jpg"), paths.end());
    for (const std::string& path : paths) {
        EXPECT_EQ(path.find("hidden"), std::string::npos);
        EXPECT_EQ(path.find("sys"), std::string::npos);
    }

    pattern = "";  // every file
    EXPECT_EQ(Walk().CountTreeFiles("C:\\pics\\"), 10);
}

TEST_F(FolderWalkTest, EmptyOrMissingTreesCountNothing) {
    fs.AddFolder("C:\\empty\\a\\b");
    FolderWalk walk = Walk();
    EXPECT_EQ(walk.CountTreeFiles("C:\\empty\\"), 0);
    EXPECT_EQ(walk.FindTreeFile("C:\\empty\\", 1), "");
    EXPECT_EQ(walk.CountTreeFiles("C:\\missing\\"), 0);
    EXPECT_EQ(walk.CountFolderFiles("C:\\missing\\*.*"), 0);
}

TEST_F(FolderWalkTest, FlatPairNumbersTheListingAndReadsItToTheEnd) {
    fs.AddFile("C:\\pics\\c.txt", 1, kAttrHidden);
    FolderWalk walk = Walk();
    EXPECT_EQ(walk.CountFolderFiles("C:\\pics\\*.*"), 3);
    EXPECT_EQ(walk.CountFolderFiles("C:\\pics\\*.jpg"), 2);
    EXPECT_EQ(walk.FindFolderFile("C:\\pics\\*.*", 1), "a.jpg");
    EXPECT_EQ(walk.FindFolderFile("C:\\pics\\*.*", 3), "c.txt");
    EXPECT_THROW(fs.NextName(), PlatformError);  // no listing left in progress
    EXPECT_EQ(walk.FindFolderFile("C:\\pics\\*.*", 4), "");
    EXPECT_EQ(walk.FindFolderFile("C:\\pics\\*.*", 0), "");
    EXPECT_EQ(walk.FindFolderFile("C:\\pics\\*.*", -1), "");
    EXPECT_EQ(patternReads, 0);  // the flat pair takes its pattern as an argument
}

TEST_F(FolderWalkTest, DescendsToDepth255AndRefusesToGoDeeper) {
    std::string folder = "C:\\deep";
    for (int depth = 1; depth <= 255; ++depth) folder += "\\d";
    fs.AddFile(folder + "\\bottom.txt", 1);
    for (bool indexed : {false, true}) {
        FolderWalk walk = Walk(indexed);
        EXPECT_EQ(walk.CountTreeFiles("C:\\deep\\"), 1);
        EXPECT_EQ(walk.FindTreeFile("C:\\deep\\", 1), folder + "\\bottom.txt");
    }

    fs.AddFolder(folder + "\\d");
    for (bool indexed : {false, true}) {
        try {
            Walk(indexed).CountTreeFiles("C:\\deep\\");
            FAIL() << "no limit error";
        } catch (const LimitError& error) {
            EXPECT_NE(std::string(error.what()).find("255"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find(folder + "\\"), std::string::npos);
        }
        EXPECT_FALSE(fs.Watching());
    }
    EXPECT_THROW(Walk().FindTreeFile("C:\\deep\\", 1), LimitError);
}

// A listing of many generated names, to reach the candidate cap without holding them.
class ManyNamesListing : public DirectoryListing {
  public:
    explicit ManyNamesListing(std::int64_t names) : names_(names) {}
    std::string FirstName(const std::string& pattern, int admittedAttributes) override {
        // Subfolder listings find nothing; file listings count up.
        next_ = admittedAttributes == kListSubfolders || pattern.ends_with("\\") ? names_ : 0;
        return NextName();
    }
    std::string NextName() override { return next_ < names_ ? "f" + std::to_string(next_++) : ""; }

  private:
    std::int64_t names_;
    std::int64_t next_ = 0;
};

// The same names read in one pass, each folder holding them all as files; times unknown.
class ManyNamesReader : public FolderReader {
  public:
    explicit ManyNamesReader(std::int64_t names) : names_(names) {}
    std::optional<FolderTime> ReadFolder(const std::string&, const std::string&,
                                         const EntryStep& take) override {
        for (std::int64_t i = 0; i < names_; ++i) take("f" + std::to_string(i), Kind::File);
        return std::nullopt;
    }
    std::optional<FolderTime> TimeOfFolder(const std::string&) override { return std::nullopt; }

  private:
    std::int64_t names_;
};

// The tree pair with its index at the cap, numbers and all; one more stops either pair,
// which share the counting.
TEST_F(FolderWalkTest, CountsUpToTheCandidateCapAndRefusesOneMore) {
    fs.AddFolder("C:\\big");
    ManyNamesListing atCap(FolderWalk::kMaxCandidates);
    ManyNamesReader atCapRead(FolderWalk::kMaxCandidates);
    FolderWalk walk(
        atCap, fs, [] { return "*.*"; }, "\\", &fs, &atCapRead);
    EXPECT_EQ(walk.CountTreeFiles("C:\\big\\"), FolderWalk::kMaxCandidates);
    EXPECT_EQ(walk.FindTreeFile("C:\\big\\", FolderWalk::kMaxCandidates), "C:\\big\\f16777215");

    ManyNamesListing beyond(std::int64_t{FolderWalk::kMaxCandidates} + 1);
    FolderWalk flat(
        beyond, fs, [] { return "*.*"; }, "\\");
    EXPECT_THROW(flat.CountFolderFiles("C:\\big\\*.*"), LimitError);
}

TEST_F(FolderWalkTest, UnlistableFoldersArePassedOverLikeEmptyOnesAndReportedOncePerCount) {
    FolderWalk walk = Walk();
    std::vector<std::string> passedOver;
    walk.SetPassedOverHandler([&](const std::string& folder, const std::string& reason) {
        passedOver.push_back(folder + " " + reason);
    });
    fs.FailNext(Operation::List, "C:\\pics\\misc", "busy", MemoryFileSystem::kEveryTime);
    fs.FailNext(Operation::ReadAttributes, "C:\\pics\\old\\deep", "denied",
                MemoryFileSystem::kEveryTime);
    EXPECT_EQ(walk.CountTreeFiles("C:\\pics\\"), 5);
    EXPECT_EQ(passedOver,
              (std::vector<std::string>{"C:\\pics\\old\\ denied", "C:\\pics\\misc\\ busy"}));
    // deep and misc pass out of the numbering; every later lookup agrees.
    EXPECT_EQ(
        AllInOrder("C:\\pics\\"),
        (std::vector<std::string>{"C:\\pics\\old\\o.jpg", "C:\\pics\\98\\x.jpg",
                                  "C:\\pics\\98\\y.jpg", "C:\\pics\\a.jpg", "C:\\pics\\b.jpg"}));
    EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 1), "C:\\pics\\old\\o.jpg");
    EXPECT_EQ(passedOver.size(), 2u);

    fs.FailNext(Operation::List, "C:\\pics\\", "gone", MemoryFileSystem::kEveryTime);
    EXPECT_EQ(walk.CountFolderFiles("C:\\pics\\*.*"), 0);
    EXPECT_EQ(walk.FindFolderFile("C:\\pics\\*.*", 1), "");
    EXPECT_EQ(passedOver.back(), "C:\\pics\\ gone");
}

TEST_F(FolderWalkTest, SubfoldersVanishingDuringAWalkEndItCleanly) {
    // While deep's files are listed, two of the root's three subfolders go away: the walk
    // finds no 2nd subfolder any more, and the one left (old) is finished already.
    fs.onCall = [this](Operation op, const std::string& path) {
        if (op == Operation::List && path == "C:\\pics\\old\\deep\\*.*") {
            fs.Remove("C:\\pics\\98");
            fs.Remove("C:\\pics\\misc");
        }
    };
    EXPECT_EQ(Walk().CountTreeFiles("C:\\pics\\"), 4);  // d, o, a, b
    // A folder that vanishes before the finished one shifts the countdown onto it.
    fs.AddFolder("C:\\pics\\98");
    fs.AddFile("C:\\pics\\98\\x.jpg", 1);
    fs.AddFolder("C:\\pics\\misc");
    fs.AddFile("C:\\pics\\misc\\m.jpg", 1);
    fs.AddFile("C:\\pics\\last\\l.jpg", 1);
    fs.onCall = [this](Operation op, const std::string& path) {
        if (op == Operation::List && path == "C:\\pics\\last\\*.*") fs.Remove("C:\\pics\\old");
    };
    // Root now lists old, 98, misc, last; last is entered first, then old goes: the 3rd
    // subfolder is now last itself, so the walk goes on with misc.
    EXPECT_EQ(Walk().FindTreeFile("C:\\pics\\", 2), "C:\\pics\\misc\\m.jpg");
}

// A lookup reads at most the folder holding its number, and none where the index holds
// the folder's names: a folder of many candidates, or one an earlier lookup read.
TEST_F(FolderWalkTest, CountReadsEachFolderOnceAndALookupAtMostTheFolderOfItsNumber) {
    fs.AddFolder("C:\\pics\\.git", kAttrHidden);
    for (int i = 0; i < TreeIndex::kNamesHeldFrom; ++i)
        fs.AddFile("C:\\pics\\0many\\" + std::to_string(i) + ".jpg", 1);
    FolderWalk walk = Walk(true);
    const std::int32_t count = 7 + TreeIndex::kNamesHeldFrom;
    EXPECT_EQ(walk.CountTreeFiles("C:\\pics\\"), count);
    // One reading for each of the six folders entered, none of the listing.
    EXPECT_EQ(fs.CallCount(Operation::List), 6);
    EXPECT_EQ(fs.CallCount(Operation::ReadAttributes), 0);
    EXPECT_TRUE(listing.started.empty());
    // 0many comes last in the listing, so the walk enters it first; the root's files come
    // last in walk order. The count held every folder's names, 0many's for their number and
    // the small folders' within the budget, so no lookup reads a folder.
    for (std::int32_t n : {-1, 1, TreeIndex::kNamesHeldFrom, count, count - 1, count + 1}) {
        int before = fs.CallCount(Operation::List);
        walk.FindTreeFile("C:\\pics\\", n);
        EXPECT_EQ(fs.CallCount(Operation::List), before) << n;
    }
    EXPECT_TRUE(listing.started.empty());
    EXPECT_EQ(AllInOrder(walk, "C:\\pics\\"), AllInOrder("C:\\pics\\"));
    listing.started.clear();

    // A change in a folder the walk never enters leaves the index in use.
    fs.AddFile("C:\\pics\\.git\\more.jpg", 1);
    EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", count), "C:\\pics\\b.jpg");
    EXPECT_TRUE(fs.Watching());
    EXPECT_TRUE(listing.started.empty());

    walk.DropIndex();
    EXPECT_FALSE(fs.Watching());
}

// What a folder the watch does not cover gives, checked by its time: after the count's
// granularity a change shows in the time; within it the folder is read again at every
// lookup that depends on it, since the time cannot tell.
TEST_F(FolderWalkTest, WithoutAWatchFoldersAreCheckedByTheirTimes) {
    const std::int64_t second = 1'000'000'000;
    for (bool withinGranularity : {false, true}) {
        SCOPED_TRACE(withinGranularity ? "within the granularity" : "after it");
        for (int watches : {0, 3}) {
            SCOPED_TRACE(watches);
            MemoryFileSystem tree;
            tree.AddFolder("C:\\pics\\98");
            tree.AddFile("C:\\pics\\98\\x.jpg", 1);
            tree.AddFile("C:\\pics\\misc\\m.jpg", 1);
            tree.AddFile("C:\\pics\\old\\deep\\d.jpg", 1);
            tree.AddFile("C:\\pics\\b.jpg", 1);
            // Three watches cover the root, old and deep; 98 and misc go by their times.
            tree.SetWatchLimit(watches);
            if (!withinGranularity) tree.AdvanceClock(second);
            FolderWalk walk(
                tree, tree, [] { return "*.*"; }, "\\", &tree, &tree);
            FolderWalk reference(
                tree, tree, [] { return "*.*"; }, "\\");
            auto all = [&](FolderWalk& w) { return AllInOrder(w, "C:\\pics\\"); };
            ASSERT_EQ(walk.CountTreeFiles("C:\\pics\\"), 4);
            int readings = tree.CallCount(Operation::List);
            for (std::int32_t n = 1; n <= 5; ++n) walk.FindTreeFile("C:\\pics\\", n);
            // Nothing changed: where the times vouch, no lookup reads a folder.
            if (!withinGranularity) {
                EXPECT_EQ(tree.CallCount(Operation::List), readings);
            }
            EXPECT_EQ(all(walk), all(reference));
            // Each change, in a folder with or without a watch.
            tree.AddFile("C:\\pics\\misc\\n.jpg", 1);
            EXPECT_EQ(all(walk), all(reference));
            tree.RemoveFile("C:\\pics\\98\\x.jpg");
            EXPECT_EQ(all(walk), all(reference));
            if (!withinGranularity) tree.AdvanceClock(second);
            tree.AddFolder("C:\\pics\\misc\\new");
            tree.AddFile("C:\\pics\\misc\\new\\z.jpg", 1);
            EXPECT_EQ(all(walk), all(reference));
        }
    }
}

// The example tree without a watch, counted with the passes over its times on a clock of
// the test's own, the time a second past the count.
class TimePassesTest : public FolderWalkTest {
  protected:
    void SetUp() override {
        FolderWalkTest::SetUp();
        fs.SetWatchLimit(0);
        fs.AdvanceClock(1'000'000'000);
        walk.CheckTimesEvery(checks);
        ASSERT_EQ(walk.CountTreeFiles("C:\\pics\\"), 7);
        fs.AdvanceClock(1'000'000'000);
    }
    int Stamps() { return fs.CallCount(Operation::ReadAttributes); }

    ManualClock checks;
    FolderWalk walk = Walk(true);
    FolderWalk reference = Walk();
};

// Without a watch, the folders' times are compared in one pass per check interval, not
// before every lookup: the lookups between two passes cost no check and give the walk of
// the tree as the last pass saw it; the first lookup after the interval sees the change.
TEST_F(TimePassesTest, WithoutAWatchTheTimesAreCheckedOncePerInterval) {
    std::vector<std::string> before = AllInOrder(reference, "C:\\pics\\");
    fs.AddFile("C:\\pics\\old\\deep\\e.jpg", 1);
    int stamps = Stamps();
    for (std::int32_t n = 1; n <= 7; ++n)
        EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", n), before[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(Stamps(), stamps);
    checks.Advance(IndexedWalk::kCheckInterval);
    EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 2), "C:\\pics\\old\\deep\\e.jpg");
    EXPECT_EQ(AllInOrder(walk, "C:\\pics\\"), AllInOrder(reference, "C:\\pics\\"));
}

// A pass whose times answer late puts the next one off by ten times its length, so the
// passes never fill the run; the first lookup after that sees a change again.
TEST_F(TimePassesTest, ALongPassPutsTheNextOff) {
    const auto late = std::chrono::milliseconds(10);
    int stamps = Stamps();
    fs.onCall = [&](Operation operation, const std::string&) {
        if (operation == Operation::ReadAttributes) checks.Advance(late);
    };
    checks.Advance(IndexedWalk::kCheckInterval);
    walk.FindTreeFile("C:\\pics\\", 1);
    fs.onCall = nullptr;
    const int passStamps = Stamps() - stamps;
    ASSERT_GT(passStamps, 0);
    const auto passLength = passStamps * late;
    fs.AddFile("C:\\pics\\old\\deep\\e.jpg", 1);
    checks.Advance(IndexedWalk::kPassLengthsBetweenPasses * passLength - late);
    stamps = Stamps();
    EXPECT_NE(walk.FindTreeFile("C:\\pics\\", 2), "C:\\pics\\old\\deep\\e.jpg");
    EXPECT_EQ(Stamps(), stamps);
    checks.Advance(late);
    EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 2), "C:\\pics\\old\\deep\\e.jpg");
    EXPECT_EQ(AllInOrder(walk, "C:\\pics\\"), AllInOrder(reference, "C:\\pics\\"));
}

// A share mounted inside the tree (NFS, SMB, FUSE) takes no watch, since a watch would
// miss the server's changes: its folders go by their times, at a 2-second granularity,
// while the local folders keep their watch and the index stays.
TEST_F(FolderWalkTest, FoldersOnANetworkFileSystemAreCheckedByTheirTimes) {
    const std::int64_t second = 1'000'000'000;
    fs.MountNetworkFolder("C:\\pics\\old");
    FolderWalk walk = Walk(true);
    FolderWalk reference = Walk();
    ASSERT_EQ(walk.CountTreeFiles("C:\\pics\\"), 7);
    // Within the granularity a change leaves the time as it was: the share is read again.
    fs.AdvanceClock(second);
    fs.AddFile("C:\\pics\\old\\deep\\e.jpg", 1);
    EXPECT_EQ(AllInOrder(walk, "C:\\pics\\"), AllInOrder(reference, "C:\\pics\\"));
    EXPECT_TRUE(fs.Watching());
    fs.AdvanceClock(3 * second);
    ASSERT_EQ(walk.CountTreeFiles("C:\\pics\\"), 8);
    fs.AdvanceClock(3 * second);
    // Its times vouch for it: a lookup reads nothing the index holds.
    EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 3), "C:\\pics\\old\\o.jpg");
    int readings = fs.CallCount(Operation::List);
    EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 3), "C:\\pics\\old\\o.jpg");
    EXPECT_EQ(fs.CallCount(Operation::List), readings);
    // After it, the server's change shows in the time.
    fs.RemoveFile("C:\\pics\\old\\o.jpg");
    EXPECT_EQ(AllInOrder(walk, "C:\\pics\\"), AllInOrder(reference, "C:\\pics\\"));
    EXPECT_TRUE(fs.Watching());
}

// A copy the run makes into a folder of the tree is taken in: that folder is read again
// at the next lookup, the index and its watch stay, and the copy is a candidate there.
TEST_F(FolderWalkTest, TheRunsOwnCopyIntoTheTreeKeepsTheIndex) {
    for (int watches : {-1, 2}) {
        SCOPED_TRACE(watches);
        fs.SetWatchLimit(watches);
        FolderWalk walk = Walk(true);
        FolderWalk reference = Walk();
        ASSERT_EQ(walk.CountTreeFiles("C:\\pics\\"), 7);
        fs.AdvanceClock(1'000'000'000);
        fs.CopyFile("C:\\pics\\a.jpg", "C:\\pics\\misc\\a.jpg");
        walk.NoteOwnOutput("C:\\pics\\misc\\", "a.jpg");
        int readings = fs.CallCount(Operation::List);
        EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 4), "C:\\pics\\misc\\a.jpg");
        EXPECT_TRUE(fs.Watching());
        EXPECT_EQ(fs.CallCount(Operation::List) - readings, 1);
        // A folder outside the tree is no concern of the index.
        walk.NoteOwnOutput("C:\\elsewhere\\", "a.jpg");
        EXPECT_EQ(AllInOrder(walk, "C:\\pics\\"), AllInOrder(reference, "C:\\pics\\"));
        // A change by someone else after the copy still counts.
        fs.AddFile("C:\\pics\\misc\\other.jpg", 1);
        EXPECT_EQ(AllInOrder(walk, "C:\\pics\\"), AllInOrder(reference, "C:\\pics\\"));
        fs.RemoveFile("C:\\pics\\misc\\a.jpg");
        fs.RemoveFile("C:\\pics\\misc\\other.jpg");
    }
}

TEST_F(FolderWalkTest, FlatIndexAnswersWithoutListingAgain) {
    for (int i = 0; i < 40; ++i) fs.AddFile("C:\\flat\\n" + std::to_string(i) + ".jpg", 1);
    FolderWalk walk = Walk(true);
    EXPECT_EQ(walk.CountFolderFiles("C:\\flat\\*.jpg"), 40);
    listing.started.clear();
    EXPECT_EQ(walk.FindFolderFile("C:\\flat\\*.jpg", 1), "n0.jpg");
    EXPECT_EQ(walk.FindFolderFile("C:\\flat\\*.jpg", 17), "n16.jpg");
    EXPECT_EQ(walk.FindFolderFile("C:\\flat\\*.jpg", 40), "n39.jpg");
    EXPECT_EQ(walk.FindFolderFile("C:\\flat\\*.jpg", 41), "");
    EXPECT_EQ(walk.FindFolderFile("C:\\flat\\*.jpg", 0), "");
    EXPECT_EQ(walk.FindFolderFile("C:\\flat\\*.jpg", -1), "");
    EXPECT_TRUE(listing.started.empty());
    EXPECT_EQ(fs.CallCount(Operation::List), 1);
    // The tree pair has no use for it.
    EXPECT_EQ(walk.FindTreeFile("C:\\flat\\", 2), "C:\\flat\\n1.jpg");
    EXPECT_FALSE(fs.Watching());
}

// Each change between lookups, made before or after the folder holding the number looked
// up, gives what the walk without an index gives at that moment.
TEST_F(FolderWalkTest, ChangesBetweenLookupsGiveWhatTheWalkGives) {
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    std::string root = "C:\\pics\\";
    int subValue = 1;
    std::vector<Change> changes = {
        {"file added before", [this] { fs.AddFile("C:\\pics\\old\\deep\\e.jpg", 1); }},
        {"file added after", [this] { fs.AddFile("C:\\pics\\c.jpg", 1); }},
        {"file removed before", [this] { fs.RemoveFile("C:\\pics\\old\\o.jpg"); }},
        {"file removed after", [this] { fs.RemoveFile("C:\\pics\\a.jpg"); }},
        {"file renamed", [this] { fs.ReplaceFile("C:\\pics\\98\\x.jpg", "C:\\pics\\98\\z.jpg"); }},
        {"folder added", [this] { fs.AddFile("C:\\pics\\new\\n.jpg", 1); }},
        {"folder removed", [this] { fs.Remove("C:\\pics\\misc"); }},
        {"folder hidden", [this] { fs.SetAttributes("C:\\pics\\old", kAttrHidden); }},
        {"pattern edited", [this] { pattern = "*y*"; }},
        {"target edited", [&root] { root = "C:\\pics\\old\\"; }},
        {"subfolder check cleared", [&subValue] { subValue = 0; }},
    };
    FolderWalk reference = Walk();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        SetUp();
        pattern = "*.*";
        root = "C:\\pics\\";
        subValue = 1;
        FolderWalk walk = Walk(true);
        ASSERT_EQ(walk.CountTreeFiles(root), 7);
        EXPECT_EQ(walk.FindTreeFile(root, 4), "C:\\pics\\98\\x.jpg");
        change.apply();
        for (std::int32_t n = -1; n <= 9; ++n) {
            if (subValue != 0)
                EXPECT_EQ(walk.FindTreeFile(root, n), reference.FindTreeFile(root, n)) << n;
            else
                EXPECT_EQ(walk.FindFolderFile(root + pattern, n),
                          reference.FindFolderFile(root + pattern, n))
                    << n;
        }
        fs.Remove("C:\\pics");
    }
}

TEST_F(FolderWalkTest, IdleHandlerRunsAfterEveryFolderAndEveryFewDozenNames) {
    for (bool indexed : {false, true}) {
        FolderWalk walk = Walk(indexed);
        int calls = 0;
        walk.SetIdleHandler([&calls] { ++calls; });
        walk.CountTreeFiles("C:\\pics\\");
        EXPECT_GE(calls, 4) << indexed;  // every folder below the root at least
    }
    for (int i = 0; i < 3 * FolderWalk::kNamesPerIdleCall; ++i)
        fs.AddFile("C:\\many\\f" + std::to_string(i), 1);
    FolderWalk walk = Walk(true);
    int calls = 0;
    walk.SetIdleHandler([&calls] { ++calls; });
    walk.CountFolderFiles("C:\\many\\*.*");
    EXPECT_EQ(calls, 3);
}

// The reader may read a tree ahead only while its count runs: the count announces the
// tree before its first reading and ends the announcement after its last, however it ends.
TEST_F(FolderWalkTest, CountAnnouncesItsTreeToTheReaderUntilItEndsOrIsClosed) {
    struct AnnouncedReader : FolderReader {
        explicit AnnouncedReader(FolderReader& inner) : inner(inner) {}
        std::optional<FolderTime> ReadFolder(const std::string& prefix,
                                             const std::string& namePattern,
                                             const EntryStep& take) override {
            events.push_back(announced.empty() ? "read outside" : "read");
            return inner.ReadFolder(prefix, namePattern, take);
        }
        std::optional<FolderTime> TimeOfFolder(const std::string& prefix) override {
            return inner.TimeOfFolder(prefix);
        }
        void BeginTree(const std::string& rootPrefix) override {
            announced = rootPrefix;
            events.push_back("begin " + rootPrefix);
        }
        void EndTree() override {
            announced.clear();
            events.push_back("end");
        }
        FolderReader& inner;
        std::string announced;
        std::vector<std::string> events;
    };
    struct Closed {};
    for (int closeAt : {0, 1, 3}) {
        SCOPED_TRACE("closed at idle call " + std::to_string(closeAt));
        AnnouncedReader reader(fs);
        FolderWalk walk(
            listing, fs, [this] { return pattern; }, "\\", &fs, &reader);
        int calls = 0;
        walk.SetIdleHandler([&] {
            if (++calls == closeAt) throw Closed{};
        });
        if (closeAt == 0) {
            EXPECT_EQ(walk.CountTreeFiles("C:\\pics\\"), 7);
        } else {
            EXPECT_THROW(walk.CountTreeFiles("C:\\pics\\"), Closed);
        }
        ASSERT_GE(reader.events.size(), 3u);
        EXPECT_EQ(reader.events.front(), "begin C:\\pics\\");
        EXPECT_EQ(reader.events.back(), "end");
        EXPECT_EQ(std::count(reader.events.begin(), reader.events.end(), "read"),
                  static_cast<std::ptrdiff_t>(reader.events.size()) - 2);
    }
}

// The window is live during a count: a pattern edited then leaves no index behind, and
// the lookups give what the walk gives with the new pattern.
TEST_F(FolderWalkTest, PatternEditedDuringTheCountLeavesNoIndex) {
    FolderWalk walk = Walk(true);
    int calls = 0;
    walk.SetIdleHandler([&] {
        if (++calls == 2) pattern = "*y*";
    });
    EXPECT_EQ(walk.CountTreeFiles("C:\\pics\\"), 3);  // d, o with *.*, then y alone
    EXPECT_FALSE(fs.Watching());
    EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 1), "C:\\pics\\98\\y.jpg");
    EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 2), "");
}

// Generated trees and changes: both walks agree on every number while the index is in use,
// and on the edge numbers and drawn ones after every change (which mostly sends both
// through the walk).
TEST(FolderWalkDifferentialTest, GeneratedTreesAndChangesAgreeWithTheWalk) {
    for (unsigned seed = 1; seed <= 120; ++seed) {
        std::mt19937 random(seed);
        WalkDifferential differential([&random] { return static_cast<std::uint8_t>(random()); });
        differential.DrawTree();
        SCOPED_TRACE("seed " + std::to_string(seed));
        for (int step = 0; step < 12; ++step) {
            std::string change = differential.DrawChange();
            ASSERT_EQ(differential.CompareDrawnLookups(), "") << change;
            if (step % 3 == 0) {
                ASSERT_EQ(differential.CountAndCompare(), "") << change;
                ASSERT_EQ(differential.CompareLookups(), "") << change;
            }
        }
    }
}

}  // namespace
}  // namespace tumblot::test
