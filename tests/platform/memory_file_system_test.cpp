#include "platform/memory/memory_file_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/attributes.h"
#include "platform/platform_error.h"

namespace tumblot::test {
namespace {

std::vector<std::string> ListAll(MemoryFileSystem& fs, const std::string& pattern, int attributes) {
    std::vector<std::string> names;
    for (std::string name = fs.FirstName(pattern, attributes); !name.empty(); name = fs.NextName())
        names.push_back(name);
    return names;
}

class MemoryFileSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs.AddFolder("C:\\pics");
        fs.AddFile("C:\\pics\\b.JPG", 3);
        fs.AddFolder("C:\\pics\\sub");
        fs.AddFile("C:\\pics\\h.jpg", 1, kAttrHidden);
        fs.AddFile("C:\\pics\\s.txt", 1, kAttrSystem | kAttrReadOnly);
        fs.AddFolder("C:\\pics\\hid", kAttrHidden);
        fs.AddFile("C:\\pics\\r.jpg", 1, kAttrReadOnly);
    }
    MemoryFileSystem fs;
};

TEST_F(MemoryFileSystemTest, ListingAdmitsSpecialEntriesOnlyWhenAsked) {
    struct Case {
        std::string pattern;
        int attributes;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"C:\\pics\\*.*", kListNamedFile, {"b.JPG", "r.jpg"}},
        {"C:\\pics\\*.*", kListCandidates, {"b.JPG", "h.jpg", "s.txt", "r.jpg"}},
        {"C:\\pics\\", kListSubfolders, {".", "..", "b.JPG", "sub", "r.jpg"}},
        {"C:\\PICS\\*.jpg", kListCandidates, {"b.JPG", "h.jpg", "r.jpg"}},
        {"C:\\pics\\?.txt", kListCandidates, {"s.txt"}},
        {"C:\\", kListSubfolders, {"pics"}},
        {"C:\\missing\\*.*", kListCandidates, {}},
        {"C:\\pics\\b.jpg\\*.*", kListCandidates, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListAll(fs, c.pattern, c.attributes), c.names) << c.pattern;
}

TEST_F(MemoryFileSystemTest, AskingAfterTheEndOrAfterAbandoningIsAnError) {
    EXPECT_THROW(fs.NextName(), PlatformError);  // nothing started
    EXPECT_EQ(fs.FirstName("C:\\pics\\x*", kListCandidates), "");
    EXPECT_THROW(fs.NextName(), PlatformError);

    // One listing at a time: starting another abandons the first.
    EXPECT_EQ(fs.FirstName("C:\\pics\\*.*", kListCandidates), "b.JPG");
    EXPECT_EQ(fs.FirstName("C:\\", kListSubfolders), "pics");
    EXPECT_EQ(fs.NextName(), "");
}

TEST_F(MemoryFileSystemTest, AttributesAndLengthsFollowDotsAndFailForMissingPaths) {
    EXPECT_EQ(fs.Attributes("c:\\Pics\\SUB"), kAttrDirectory);
    EXPECT_EQ(fs.Attributes("C:\\pics\\sub\\.."), kAttrDirectory);
    EXPECT_EQ(fs.Attributes("C:\\"), kAttrDirectory);
    EXPECT_EQ(fs.Attributes("C:\\pics\\r.jpg"), kAttrReadOnly);
    EXPECT_EQ(fs.FileLength("C:\\pics\\b.jpg"), 3);
    fs.AddFile("C:\\big.iso", std::int64_t{5} << 31);
    EXPECT_EQ(fs.FileLength("C:\\big.iso"), std::int64_t{5} << 31);
    try {
        fs.Attributes("C:\\pics\\none");
        FAIL();
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.operation(), Operation::ReadAttributes);
        EXPECT_EQ(e.path(), "C:\\pics\\none");
        EXPECT_FALSE(e.reason().empty());
    }
    EXPECT_THROW(fs.FileLength("C:\\pics\\sub"), PlatformError);
}

TEST_F(MemoryFileSystemTest, TextFilesAreWrittenInWholeCrLfLines) {
    fs.SetFreeSpace(10);
    auto writer = fs.CreateTextFile("C:\\pics\\out.txt");
    writer->WriteLine("abcd");  // 6 bytes
    EXPECT_THROW(writer->WriteLine("efgh"), PlatformError);
    writer->Close();
    writer->Close();
    EXPECT_EQ(fs.Contents("C:\\pics\\out.txt"), "abcd\r\n");
    EXPECT_EQ(fs.Lines("C:\\pics\\out.txt"), std::vector<std::string>{"abcd"});

    fs.AddFile("C:\\pics\\in.txt", std::string("one\r\ntwo\nthree\rfour"));
    auto reader = fs.OpenTextFile("C:\\pics\\in.txt");
    std::vector<std::string> lines;
    while (auto line = reader->ReadLine()) lines.push_back(*line);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four"}));

    EXPECT_THROW(fs.CreateTextFile("C:\\nowhere\\x.txt"), PlatformError);
    EXPECT_THROW(fs.CreateTextFile("C:\\pics\\r.jpg"), PlatformError);  // read-only
    EXPECT_THROW(fs.CreateTextFile("C:\\pics\\a*b.txt"), PlatformError);
}

TEST_F(MemoryFileSystemTest, CopyReplacesOrLeavesTheTargetUntouched) {
    fs.AddFile("C:\\src.txt", std::string("new"));
    fs.AddFile("C:\\pics\\dst.txt", std::string("old"));
    fs.CopyFile("C:\\src.txt", "C:\\pics\\dst.txt");
    EXPECT_EQ(fs.Contents("C:\\pics\\dst.txt"), "new");

    fs.SetFreeSpace(2);
    EXPECT_THROW(fs.CopyFile("C:\\src.txt", "C:\\pics\\full.txt"), PlatformError);
    EXPECT_FALSE(fs.Exists("C:\\pics\\full.txt"));
    fs.SetFreeSpace(-1);

    EXPECT_THROW(fs.CopyFile("C:\\gone.txt", "C:\\pics\\x.txt"), PlatformError);
    EXPECT_THROW(fs.CopyFile("C:\\src.txt", "C:\\nowhere\\x.txt"), PlatformError);
    EXPECT_THROW(fs.CopyFile("C:\\src.txt", "C:\\pics\\r.jpg"), PlatformError);
    EXPECT_FALSE(fs.Exists("C:\\pics\\x.txt"));
}

TEST_F(MemoryFileSystemTest, ReplaceMovesTheFileOverTheTarget) {
    fs.AddFile("C:\\pics\\tmp", std::string("fresh"));
    fs.AddFile("C:\\pics\\keep.ini", std::string("stale"));
    fs.ReplaceFile("C:\\pics\\tmp", "C:\\pics\\keep.ini");
    EXPECT_EQ(fs.Contents("C:\\pics\\keep.ini"), "fresh");
    EXPECT_FALSE(fs.Exists("C:\\pics\\tmp"));
    fs.RemoveFile("C:\\pics\\keep.ini");
    fs.RemoveFile("C:\\pics\\keep.ini");
    EXPECT_FALSE(fs.Exists("C:\\pics\\keep.ini"));
}

TEST_F(MemoryFileSystemTest, InjectedFaultsHitTheNamedPathTheGivenNumberOfTimes) {
    fs.FailNext(Operation::List, "C:\\pics", "busy");
    try {
        fs.FirstName("C:\\pics\\*.*", kListCandidates);
        FAIL();
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.reason(), "busy");
        EXPECT_EQ(e.path(), "C:\\pics\\*.*");
    }
    EXPECT_EQ(fs.FirstName("C:\\pics\\*.*", kListCandidates), "b.JPG");

    fs.FailNext(Operation::Write, "C:\\pics\\w.txt", "io", MemoryFileSystem::kEveryTime);
    auto writer = fs.CreateTextFile("C:\\pics\\w.txt");
    EXPECT_THROW(writer->WriteLine("a"), PlatformError);
    EXPECT_THROW(writer->WriteLine("b"), PlatformError);
    EXPECT_EQ(fs.Contents("C:\\pics\\w.txt"), "");
}

TEST_F(MemoryFileSystemTest, HookRunsBeforeEachCallAndMayChangeTheTree) {
    std::vector<Operation> seen;
    fs.onCall = [&](Operation op, const std::string& path) {
        seen.push_back(op);
        if (op == Operation::ReadLength) fs.Remove(path);
    };
    EXPECT_THROW(fs.FileLength("C:\\pics\\b.jpg"), PlatformError);
    EXPECT_EQ(seen, std::vector<Operation>{Operation::ReadLength});
    EXPECT_EQ(fs.CallCount(Operation::ReadLength), 1);
}

}  // namespace
}  // namespace tumblot::test
