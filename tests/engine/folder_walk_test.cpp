#include "engine/folder_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/limit_error.h"
#include "platform/attributes.h"
#include "platform/memory/memory_file_system.h"
#include "platform/platform_error.h"

namespace tumblot::test {
namespace {

// The tree of the documented example: every folder lists "." and ".." first, then the
// entries in this order.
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

    FolderWalk Walk() {
        return FolderWalk(
            fs, fs,
            [this] {
                ++patternReads;
                return pattern;
            },
            "\\");
    }

    std::vector<std::string> AllInOrder(const std::string& root) {
        FolderWalk walk = Walk();
        std::vector<std::string> paths;
        std::int32_t count = walk.CountTreeFiles(root);
        for (std::int32_t n = 1; n <= count; ++n) paths.push_back(walk.FindTreeFile(root, n));
        return paths;
    }

    MemoryFileSystem fs;
    std::string pattern = "*.*";
    int patternReads = 0;
};

TEST_F(FolderWalkTest, NumbersTheExampleTreeInPostOrderWithSubfoldersReversed) {
    FolderWalk walk = Walk();
    EXPECT_EQ(walk.CountTreeFiles("C:\\pics\\"), 7);
    EXPECT_EQ(patternReads, 5);  // once per folder whose files are listed
    EXPECT_EQ(
        AllInOrder("C:\\pics\\"),
        (std::vector<std::string>{"C:\\pics\\old\\deep\\d.jpg", "C:\\pics\\old\\o.jpg",
                                  "C:\\pics\\misc\\m.jpg", "C:\\pics\\98\\x.jpg",
                                  "C:\\pics\\98\\y.jpg", "C:\\pics\\a.jpg", "C:\\pics\\b.jpg"}));
    EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 4), "C:\\pics\\98\\x.jpg");
    EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 7), "C:\\pics\\b.jpg");
    EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 8), "");
    EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", 0), "C:\\pics\\old\\deep\\d.jpg");
    EXPECT_EQ(walk.FindTreeFile("C:\\pics\\", -5), "C:\\pics\\old\\deep\\d.jpg");
    EXPECT_EQ(walk.FindTreeFile("C:\\pics\\old\\", 2), "C:\\pics\\old\\o.jpg");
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
    EXPECT_EQ(Walk().CountTreeFiles("C:\\deep\\"), 1);
    EXPECT_EQ(Walk().FindTreeFile("C:\\deep\\", 1), folder + "\\bottom.txt");

    fs.AddFolder(folder + "\\d");
    try {
        Walk().CountTreeFiles("C:\\deep\\");
        FAIL() << "no limit error";
    } catch (const LimitError& error) {
        EXPECT_NE(std::string(error.what()).find("255"), std::string::npos);
    }
    EXPECT_THROW(Walk().FindTreeFile("C:\\deep\\", 1), LimitError);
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

}  // namespace
}  // namespace tumblot::test
