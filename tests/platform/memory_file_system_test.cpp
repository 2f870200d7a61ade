// SPDX-License-Identifier: MIT
#include "platform/memory/memory_file_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/attributes.h"
#include "platform/platform_error.h"
#include "tests/support/list_all.h"
#include "tests/support/platform_error_assertions.h"

namespace tumblot::test {
namespace {

// Checks the in-memory file system through one small Windows-style tree that is rebuilt for each
// test, so a test may rename, remove or fill it freely. Paths go in as full strings, and results
// come back as names, attributes, lengths or contents. Refusals are exceptions that carry the
// operation and the path at fault. Listing is stateful: FirstName starts it and NextName continues
// it, with the position held in the file system itself.
class MemoryFileSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Order matters here. Listings are expected in the order of these calls, not sorted, which
        // is why r.jpg comes last in the tables below.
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
    // kListNamedFile leaves out hidden and system files and all folders, but read-only r.jpg still
    // shows. kListCandidates adds h.jpg and s.txt. kListSubfolders adds sub and the dot entries to
    // the ordinary files, not instead of them, and still omits the hidden folder. The root has no
    // dot entries, and a folder that is missing or is really a file gives an empty list, not an
    // error.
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
    EXPECT_PLATFORM_ERROR(fs.NextName(), Operation::List, "");  // nothing started
    // An empty name means the end of the listing. Asking once more is then an error that names the
    // pattern last listed.
    EXPECT_EQ(fs.FirstName("C:\\pics\\x*", kListCandidates), "");
    EXPECT_PLATFORM_ERROR(fs.NextName(), Operation::List, "C:\\pics\\x*");

    // One listing at a time: starting another abandons the first.
    EXPECT_EQ(fs.FirstName("C:\\pics\\*.*", kListCandidates), "b.JPG");
    EXPECT_EQ(fs.FirstName("C:\\", kListSubfolders), "pics");
    // The root holds only pics, so this is the end of the second listing. Had the first one
    // survived, h.jpg would come back here.
    EXPECT_EQ(fs.NextName(), "");
}

TEST_F(MemoryFileSystemTest, AttributesAndLengthsFollowDotsAndFailForMissingPaths) {
    EXPECT_EQ(fs.Attributes("c:\\Pics\\SUB"), kAttrDirectory);
    // The dots are resolved before the lookup, so this asks about C:\pics.
    EXPECT_EQ(fs.Attributes("C:\\pics\\sub\\.."), kAttrDirectory);
    EXPECT_EQ(fs.Attributes("C:\\"), kAttrDirectory);
    EXPECT_EQ(fs.Attributes("C:\\pics\\r.jpg"), kAttrReadOnly);
    EXPECT_EQ(fs.FileLength("C:\\pics\\b.jpg"), 3);
    // 5 << 31 is 10,737,418,240, which does not fit in 32 bits, so a length narrowed anywhere on
    // the way would show up here.
    fs.AddFile("C:\\big.iso", std::int64_t{5} << 31);
    EXPECT_EQ(fs.FileLength("C:\\big.iso"), std::int64_t{5} << 31);
    EXPECT_PLATFORM_ERROR(fs.Attributes("C:\\pics\\none"), Operation::ReadAttributes,
                          "C:\\pics\\none");
    // The folder exists, but only files have a length.
    EXPECT_PLATFORM_ERROR(fs.FileLength("C:\\pics\\sub"), Operation::ReadLength, "C:\\pics\\sub");
}

TEST_F(MemoryFileSystemTest, NamesAreFoundIgnoringCaseBeyondAsciiThroughRenamesAndRemovals) {
    // The two spellings differ in their second UTF-8 byte, 84 against A4, so folding only ASCII
    // letters would miss the match. The accent still counts: plain Apfel is another name.
    fs.AddFile("C:\\pics\\\xC3\x84pfel.jpg", 1);           // "Äpfel.jpg"
    EXPECT_TRUE(fs.Exists("C:\\PICS\\\xC3\xA4PFEL.JPG"));  // "äPFEL.JPG"
    EXPECT_FALSE(fs.Exists("C:\\pics\\Apfel.jpg"));

    // The source is given in a different case from the stored name, so the rename must drop the
    // old entry by its folded name, not by its exact bytes.
    fs.ReplaceFile("C:\\pics\\\xC3\xA4pfel.jpg", "C:\\pics\\Birne.jpg");
    EXPECT_FALSE(fs.Exists("C:\\pics\\\xC3\x84pfel.jpg"));
    EXPECT_TRUE(fs.Exists("C:\\pics\\birne.JPG"));

    fs.RemoveFile("C:\\pics\\BIRNE.jpg");
    fs.Remove("C:\\pics\\SUB");
    EXPECT_FALSE(fs.Exists("C:\\pics\\Birne.jpg"));
    EXPECT_FALSE(fs.Exists("C:\\pics\\sub"));
    // A removed name can be used again, here with another letter case.
    fs.AddFolder("C:\\pics\\Sub");
    EXPECT_EQ(fs.Attributes("C:\\pics\\sub"), kAttrDirectory);
}

TEST_F(MemoryFileSystemTest, TextFilesAreWrittenInWholeCrLfLines) {
    // Ten bytes hold one line but not two: the first takes 6 with its CR LF and leaves 4, while
    // the second needs 6 again.
    fs.SetFreeSpace(10);
    auto writer = fs.CreateTextFile("C:\\pics\\out.txt");
    writer->WriteLine("abcd");                        // 6 bytes
    EXPECT_EQ(fs.Contents("C:\\pics\\out.txt"), "");  // buffered until the flush
    writer->Flush();
    writer->WriteLine("efgh");
    // The second line was only buffered, so the lack of space surfaces when Close flushes it. The
    // next Close does not throw, and none of the failed line reaches the file, not even the 4
    // bytes that would fit.
    EXPECT_PLATFORM_ERROR(writer->Close(), Operation::Write, "C:\\pics\\out.txt");
    writer->Close();
    EXPECT_EQ(fs.Contents("C:\\pics\\out.txt"), "abcd\r\n");
    EXPECT_EQ(fs.Lines("C:\\pics\\out.txt"), std::vector<std::string>{"abcd"});

    // CR LF, LF and CR each end a line, with CR LF counting as one break, and the last line needs
    // no ending.
    fs.AddFile("C:\\pics\\in.txt", std::string("one\r\ntwo\nthree\rfour"));
    auto reader = fs.OpenTextFile("C:\\pics\\in.txt");
    std::vector<std::string> lines;
    while (auto line = reader->ReadLine()) lines.push_back(*line);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four"}));

    for (const char* path :
         {"C:\\nowhere\\x.txt", "C:\\pics\\r.jpg" /* read-only */, "C:\\pics\\a*b.txt"})
        EXPECT_PLATFORM_ERROR(fs.CreateTextFile(path), Operation::Create, path);
}

TEST_F(MemoryFileSystemTest, CopyReplacesOrLeavesTheTargetUntouched) {
    fs.AddFile("C:\\src.txt", std::string("new"));
    fs.AddFile("C:\\pics\\dst.txt", std::string("old"));
    fs.CopyFile("C:\\src.txt", "C:\\pics\\dst.txt");
    EXPECT_EQ(fs.Contents("C:\\pics\\dst.txt"), "new");

    // The source is 3 bytes long, so the copy fails by one byte and must leave no partial target.
    fs.SetFreeSpace(2);
    EXPECT_PLATFORM_ERROR(fs.CopyFile("C:\\src.txt", "C:\\pics\\full.txt"), Operation::Copy,
                          "C:\\pics\\full.txt");
    EXPECT_FALSE(fs.Exists("C:\\pics\\full.txt"));
    fs.SetFreeSpace(-1);

    // The error names the path at fault: the source when that is missing, otherwise the target.
    EXPECT_PLATFORM_ERROR(fs.CopyFile("C:\\gone.txt", "C:\\pics\\x.txt"), Operation::Copy,
                          "C:\\gone.txt");
    for (const char* target : {"C:\\nowhere\\x.txt", "C:\\pics\\r.jpg"})
        EXPECT_PLATFORM_ERROR(fs.CopyFile("C:\\src.txt", target), Operation::Copy, target);
    EXPECT_FALSE(fs.Exists("C:\\pics\\x.txt"));
}

TEST_F(MemoryFileSystemTest, ReplaceMovesTheFileOverTheTarget) {
    fs.AddFile("C:\\pics\\tmp", std::string("fresh"));
    fs.AddFile("C:\\pics\\keep.ini", std::string("stale"));
    fs.ReplaceFile("C:\\pics\\tmp", "C:\\pics\\keep.ini");
    EXPECT_EQ(fs.Contents("C:\\pics\\keep.ini"), "fresh");
    EXPECT_FALSE(fs.Exists("C:\\pics\\tmp"));
    fs.RemoveFile("C:\\pics\\keep.ini");
    // Removing a file that is already gone is not an error.
    fs.RemoveFile("C:\\pics\\keep.ini");
    EXPECT_FALSE(fs.Exists("C:\\pics\\keep.ini"));
}

// Copies, new text files and renames meet the same rules for the folder and the name.
TEST_F(MemoryFileSystemTest, EveryNewEntryNeedsItsFolderAndANameWindowsKeeps) {
    fs.AddFile("C:\\src.txt", std::string("new"));
    const std::vector<std::pair<Operation, std::function<void(const std::string&)>>> makers = {
        {Operation::Copy, [this](const std::string& path) { fs.CopyFile("C:\\src.txt", path); }},
        {Operation::Create, [this](const std::string& path) { fs.CreateTextFile(path); }},
        {Operation::Rename,
         [this](const std::string& path) { fs.ReplaceFile("C:\\src.txt", path); }},
    };
    // A parent that is missing or is a file gives Other. A bad last part gives NameRefused: a
    // colon, a real tab character (the \t escape), or no name at all.
    const std::vector<std::pair<std::string, Failure>> targets = {
        {"C:\\nowhere\\x.txt", Failure::Other},
        {"C:\\pics\\b.JPG\\x.txt", Failure::Other},
        {"C:\\pics\\a:b.txt", Failure::NameRefused},
        {"C:\\pics\\tab\there.txt", Failure::NameRefused},
        {"C:\\pics\\", Failure::NameRefused},
    };
    for (const auto& [operation, make] : makers) {
        for (const auto& [target, failure] : targets) {
            // Each call is made twice, first for the operation and path, then for the failure
            // kind. That works because a refused call changes nothing, so src.txt is still there
            // for the next maker.
            EXPECT_PLATFORM_ERROR(make(target), operation, target);
            try {
                make(target);
            } catch (const PlatformError& error) {
                EXPECT_EQ(error.failure(), failure) << target;
            }
        }
    }
    EXPECT_TRUE(fs.Exists("C:\\src.txt"));
    EXPECT_TRUE(fs.RefusesReservedNames("C:\\pics\\"));
    fs.SetNameRulesKnown(false);
    EXPECT_FALSE(fs.RefusesReservedNames("C:\\pics\\"));
}

TEST_F(MemoryFileSystemTest, InjectedFaultsHitTheNamedPathTheGivenNumberOfTimes) {
    // A fault set on a folder also hits a listing inside it, and the error carries the full
    // pattern. Without a count it fires once, so the same call then succeeds.
    fs.FailNext(Operation::List, "C:\\pics", "busy");
    EXPECT_PLATFORM_ERROR_REASON(fs.FirstName("C:\\pics\\*.*", kListCandidates), Operation::List,
                                 "C:\\pics\\*.*", "busy");
    EXPECT_EQ(fs.FirstName("C:\\pics\\*.*", kListCandidates), "b.JPG");

    // The fault strikes in WriteLine itself, before any flush, and kEveryTime makes the second
    // line fail too.
    fs.FailNext(Operation::Write, "C:\\pics\\w.txt", "io", MemoryFileSystem::kEveryTime);
    auto writer = fs.CreateTextFile("C:\\pics\\w.txt");
    for (const char* line : {"a", "b"})
        EXPECT_PLATFORM_ERROR_REASON(writer->WriteLine(line), Operation::Write, "C:\\pics\\w.txt",
                                     "io");
    EXPECT_EQ(fs.Contents("C:\\pics\\w.txt"), "");
}

TEST_F(MemoryFileSystemTest, HookRunsBeforeEachCallAndMayChangeTheTree) {
    std::vector<Operation> seen;
    fs.onCall = [&](Operation op, const std::string& path) {
        seen.push_back(op);
        // The hook removes the file before its length is read, so the call fails as for a missing
        // path. This Remove does not reach the hook again, since seen ends with a single entry.
        if (op == Operation::ReadLength) fs.Remove(path);
    };
    EXPECT_PLATFORM_ERROR(fs.FileLength("C:\\pics\\b.jpg"), Operation::ReadLength,
                          "C:\\pics\\b.jpg");
    EXPECT_EQ(seen, std::vector<Operation>{Operation::ReadLength});
    EXPECT_EQ(fs.CallCount(Operation::ReadLength), 1);
}

}  // namespace
}  // namespace tumblot::test
