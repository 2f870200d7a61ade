// SPDX-License-Identifier: MIT
#include "platform/win32/win32_file_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/attributes.h"
#include "platform/platform_error.h"
#include "tests/platform/win32_test_folder.h"
#include "tests/support/list_all.h"
#include "tests/support/platform_error_assertions.h"

namespace tumblot::test {
namespace {

// Runs the Windows file system code on real files: listings, attributes and lengths, copies,
// replacing and removing, links and claims. The tests put their files in place mostly through the
// test folder and look at the results through it too, so that the code under test seldom vouches
// for itself. A listing is state kept inside the file system object: FirstName starts it, NextName
// goes on with it, and another FirstName drops it. Tests of copying also compare the names left in
// the folder, which shows up a forgotten temporary file.
class Win32FileSystemTest : public ::testing::Test {
  protected:
    Win32TestFolder folder;
    Win32FileSystem fs;
};

// A folder with an entry of every kind the admitted sets tell apart.
class Win32ListingTest : public Win32FileSystemTest {
  protected:
    // Each special attribute sits on entries of its own, never together with another, so a wrong
    // name in a listing points to the one bit that was misjudged.
    void SetUp() override {
        folder.MakeFile("plain.txt");
        folder.MakeFile("readonly.txt", "", FILE_ATTRIBUTE_READONLY);
        folder.MakeFile("hidden.txt", "", FILE_ATTRIBUTE_HIDDEN);
        folder.MakeFile("system.txt", "", FILE_ATTRIBUTE_SYSTEM);
        // Has no dot, yet "*.*" has to list it.
        folder.MakeFile("README");
        folder.MakeFolder("sub");
        folder.MakeFolder("hiddensub", FILE_ATTRIBUTE_HIDDEN);
        folder.MakeFolder("systemsub", FILE_ATTRIBUTE_SYSTEM);
    }
};

TEST_F(Win32ListingTest, AdmitsSpecialEntriesOnlyWhenTheirAttributeIs) {
    struct Case {
        std::string pattern;
        int admitted;
        std::vector<std::string> expected;  // in any order: the order is the file system's
    };
    // The admitted bits add to the plain entries and do not select among them: with the directory
    // bit, "sub" comes along with "plain.txt". Read-only files need no bit. A folder that is also
    // hidden needs both bits, so "hiddensub" shows up only in the fourth case, and "systemsub" in
    // none. Spelling out "hidden.txt" does not admit it either, and an empty pattern lists like
    // "*.*".
    const std::vector<Case> cases = {
        {"*.*", kListNamedFile, {"README", "plain.txt", "readonly.txt"}},
        {"*.*",
         kListCandidates,
         {"README", "hidden.txt", "plain.txt", "readonly.txt", "system.txt"}},
        {"*.*", kListSubfolders, {".", "..", "README", "plain.txt", "readonly.txt", "sub"}},
        {"*.*",
         kAttrDirectory | kAttrHidden,
         {".", "..", "README", "hidden.txt", "hiddensub", "plain.txt", "readonly.txt", "sub"}},
        {"", kListNamedFile, {"README", "plain.txt", "readonly.txt"}},
        {"*.TXT", kListNamedFile, {"plain.txt", "readonly.txt"}},
        {"?LAIN.txt", kListCandidates, {"plain.txt"}},
        {"hidden.txt", kListNamedFile, {}},
        {"hidden.txt", kListCandidates, {"hidden.txt"}},
        {"nothing*", kListCandidates, {}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(ListAll(fs, folder.Prefix() + c.pattern, c.admitted),
                    ::testing::UnorderedElementsAreArray(c.expected))
            << "pattern \"" << c.pattern << "\", admitted " << c.admitted;
    }
}

TEST_F(Win32ListingTest, AskingAgainAfterTheEndThrows) {
    EXPECT_EQ(fs.FirstName(folder.Prefix() + "plain.txt", kListNamedFile), "plain.txt");
    // The end is told once, by an empty name; only the call after it is an error, so a loop must
    // stop at the first empty name.
    EXPECT_EQ(fs.NextName(), "");
    EXPECT_PLATFORM_ERROR(fs.NextName(), Operation::List, "");

    // A missing folder looks like one without matches: FirstName does not throw. No listing is
    // open afterwards, so NextName fails at once.
    EXPECT_EQ(fs.FirstName(folder.Prefix() + "missing\\*.*", kListCandidates), "");
    EXPECT_PLATFORM_ERROR(fs.NextName(), Operation::List, "");
}

TEST_F(Win32ListingTest, NewListingAbandonsTheOneInProgress) {
    folder.MakeFile("sub\\inner.txt");
    // Leaves the outer listing unfinished on purpose: the names it still holds must not turn up
    // after "inner.txt".
    EXPECT_FALSE(fs.FirstName(folder.Prefix() + "*.*", kListCandidates).empty());
    EXPECT_EQ(fs.FirstName(folder.Prefix() + "sub\\*.*", kListNamedFile), "inner.txt");
    EXPECT_EQ(fs.NextName(), "");
}

TEST_F(Win32FileSystemTest, NamesBeyondTheAnsiCodePageListAndCopyWhole) {
    const std::vector<std::string> names = {"写真・夏.jpg", "사진.jpg", "曲🎵.mp3"};
    for (const std::string& name : names) folder.MakeFile(name, "data of " + name);
    EXPECT_THAT(ListAll(fs, folder.Prefix() + "*.*", kListCandidates),
                ::testing::UnorderedElementsAreArray(names));

    std::string target = folder.MakeFolder("出力");
    for (const std::string& name : names) {
        // 8 is the length of "data of ", and size() counts UTF-8 bytes: "曲🎵.mp3" has 3 + 4 + 4 =
        // 11, which makes a file of 19 bytes.
        EXPECT_EQ(fs.FileLength(folder.Prefix() + name),
                  static_cast<std::int64_t>(8 + name.size()));
        fs.CopyFile(folder.Prefix() + name, target + "\\" + name);
        EXPECT_EQ(Win32TestFolder::Contents(target + "\\" + name), "data of " + name);
    }
    // Names that fell together on the way, say with their characters replaced by "?", would leave
    // fewer files than were copied.
    EXPECT_EQ(Win32TestFolder::NamesIn(target).size(), names.size());
}

TEST_F(Win32FileSystemTest, AttributesReportTheFourBits) {
    struct Case {
        std::string path;
        int expected;
    };
    // The values are compared whole, so other bits that Windows sets, such as the archive bit that
    // new files usually carry, must not come through. kAttrNormal is the answer when none of the
    // four is set.
    const std::vector<Case> cases = {
        {folder.MakeFile("a.txt"), kAttrNormal},
        {folder.MakeFile("r.txt", "", FILE_ATTRIBUTE_READONLY), kAttrReadOnly},
        {folder.MakeFile("hs.txt", "", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
         kAttrHidden | kAttrSystem},
        {folder.MakeFolder("d"), kAttrDirectory},
        {folder.MakeFolder("hd", FILE_ATTRIBUTE_HIDDEN), kAttrDirectory | kAttrHidden},
    };
    for (const Case& c : cases) EXPECT_EQ(fs.Attributes(c.path), c.expected) << c.path;
}

TEST_F(Win32FileSystemTest, MissingPathsThrowWithPathAndReason) {
    std::string missing = folder.Prefix() + "missing.txt";
    EXPECT_PLATFORM_ERROR(fs.Attributes(missing), Operation::ReadAttributes, missing);
    EXPECT_PLATFORM_ERROR(fs.FileLength(missing), Operation::ReadLength, missing);
    EXPECT_PLATFORM_ERROR(fs.OpenTextFile(missing), Operation::Open, missing);
    // The file is already gone, which is all the caller wants, so removing needs no check
    // beforehand.
    EXPECT_NO_THROW(fs.RemoveFile(missing));
}

// A path holding a NUL names nothing: refused before Windows sees it, which would act on
// the path cut short at the NUL.
TEST_F(Win32FileSystemTest, PathsHoldingANulNeverReachTheSystem) {
    const std::string kept = folder.MakeFile("t", "kept");
    // The length is given because a plain literal would end at the NUL. Cut short there, the path
    // is exactly that of the kept file, so a call that let it through would hit a file that
    // exists.
    const std::string cut = kept + std::string("\0zz", 3);
    EXPECT_PLATFORM_ERROR(fs.CreateTextFile(cut), Operation::Create, cut);
    EXPECT_PLATFORM_ERROR(fs.RemoveFile(cut), Operation::Remove, cut);
    EXPECT_PLATFORM_ERROR(fs.CopyFile(kept, cut), Operation::Copy, cut);
    EXPECT_PLATFORM_ERROR(fs.Attributes(cut), Operation::ReadAttributes, cut);
    EXPECT_PLATFORM_ERROR(fs.FirstName(cut, 0), Operation::List, cut);
    // Shows that neither the create nor the remove above reached the file behind the shortened
    // path.
    std::unique_ptr<TextReader> reader = fs.OpenTextFile(kept);
    EXPECT_EQ(reader->ReadLine(), std::optional<std::string>("kept"));
}

TEST_F(Win32FileSystemTest, LengthBeyondFourGigabytes) {
    std::string path = folder.MakeFile("big.bin");
    HANDLE file = CreateFileW(win32::Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              0, nullptr);
    LARGE_INTEGER size;
    // 5 GiB and 3 bytes, or 5,368,709,123: with the upper 32 bits lost, the length would read
    // 1,073,741,827.
    size.QuadPart = (std::int64_t{5} << 30) + 3;
    ASSERT_TRUE(SetFilePointerEx(file, size, nullptr, FILE_BEGIN));
    // Sets the length at the file pointer, so the test need not write five gigabytes.
    ASSERT_TRUE(SetEndOfFile(file));
    // The handle was opened without sharing, so it is closed before the length is asked for by
    // path.
    CloseHandle(file);
    EXPECT_EQ(fs.FileLength(path), size.QuadPart);
}

TEST_F(Win32FileSystemTest, CopyReplacesTheTargetAndLeavesNoTemporary) {
    std::string source = folder.MakeFile("source.txt", "new contents");
    std::string target = folder.MakeFile("target.txt", "old");
    fs.CopyFile(source, target);
    EXPECT_EQ(Win32TestFolder::Contents(target), "new contents");

    // Source and target are the same file here; emptying the target before reading the source
    // would lose the contents.
    fs.CopyFile(target, target);
    EXPECT_EQ(Win32TestFolder::Contents(target), "new contents");
    // Compares all names in the folder, so a leftover is found whatever it is called.
    EXPECT_EQ(Win32TestFolder::NamesIn(folder.path()),
              (std::vector<std::string>{"source.txt", "target.txt"}));
}

// A large copy calls its handler between the system's pieces; a handler that throws (the
// window is being closed) cancels the copy, which leaves the target as it was and no
// temporary.
TEST_F(Win32FileSystemTest, LargeCopyCallsItsHandlerAndAThrowAbandonsIt) {
    // 24 << 20 is 25,165,824 bytes, large enough for the system to copy in several pieces.
    const std::string source = folder.MakeFile("big.bin", std::string(24 << 20, 'b'));
    const std::string copied = folder.Prefix() + "copied.bin";
    int calls = 0;
    fs.CopyFile(source, copied, [&calls] { ++calls; });
    EXPECT_EQ(Win32TestFolder::Contents(copied).size(), std::size_t{24} << 20);
    // Windows reports the chunks of a copy to its progress routine; Wine 8 reports none.
    if (calls == 0) GTEST_SKIP() << "this CopyFileExW calls no progress routine";

    // A type of the test's own: catching it proves that the handler's exception itself comes out
    // of CopyFile, not a PlatformError made from it.
    struct Abandoned {};
    const std::string kept = folder.MakeFile("kept.bin", "old");
    EXPECT_THROW(fs.CopyFile(source, kept, [] { throw Abandoned{}; }), Abandoned);
    EXPECT_EQ(Win32TestFolder::Contents(kept), "old");
    EXPECT_EQ(Win32TestFolder::NamesIn(folder.path()),
              (std::vector<std::string>{"big.bin", "copied.bin", "kept.bin"}));
}

TEST_F(Win32FileSystemTest, FailedCopyKeepsTheTargetAndLeavesNoTemporary) {
    std::string target = folder.MakeFile("target.txt", "kept");
    // Here the source is at fault, so the error names the source; in the failures further down it
    // names the target.
    EXPECT_PLATFORM_ERROR(fs.CopyFile(folder.Prefix() + "missing.txt", target), Operation::Copy,
                          folder.Prefix() + "missing.txt");
    EXPECT_EQ(Win32TestFolder::Contents(target), "kept");

    // A folder cannot be replaced by a file: the rename fails after the copy, and the
    // temporary, read-only like its source, goes too.
    std::string source = folder.MakeFile("source.txt", "new", FILE_ATTRIBUTE_READONLY);
    std::string taken = folder.MakeFolder("taken.txt");
    EXPECT_PLATFORM_ERROR(fs.CopyFile(source, taken), Operation::Copy, taken);
    EXPECT_EQ(fs.Attributes(taken), kAttrDirectory);
    EXPECT_EQ(Win32TestFolder::NamesIn(folder.path()),
              (std::vector<std::string>{"source.txt", "taken.txt", "target.txt"}));

    const std::string nowhere = folder.Prefix() + "no folder\\x.txt";
    EXPECT_PLATFORM_ERROR(fs.CopyFile(source, nowhere), Operation::Copy, nowhere);
}

// The copy's failures are the destination's unless the source cannot be read: a run then
// ends with the destination's box instead of passing readable sources over.
TEST_F(Win32FileSystemTest, EveryFailureToMakeTheCopyNamesTheTarget) {
    const std::string source = folder.MakeFile("source.txt", "new");
    const std::string file = folder.MakeFile("afile.txt", "a file, not a folder");
    struct Case {
        std::string target;
        Failure failure;
    };
    // The first target treats a file as a folder, which says nothing about the name itself. The
    // second has a "?", which Windows does not allow in a name, and only that counts as
    // NameRefused.
    const std::vector<Case> cases = {
        {file + "\\x.txt", Failure::Other},
        {folder.Prefix() + "a?b.txt", Failure::NameRefused},
    };
    for (const Case& c : cases) {
        EXPECT_PLATFORM_ERROR(fs.CopyFile(source, c.target), Operation::Copy, c.target);
        // The copy is made a second time to get at failure(). Should it not throw, the catch is
        // skipped, but the check above has then already failed.
        try {
            fs.CopyFile(source, c.target);
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.failure(), c.failure) << c.target;
        }
    }
    EXPECT_EQ(Win32TestFolder::NamesIn(folder.path()),
              (std::vector<std::string>{"afile.txt", "source.txt"}));
    EXPECT_TRUE(fs.RefusesReservedNames(folder.Prefix()));
}

TEST_F(Win32FileSystemTest, ReplaceAndRemove) {
    std::string source = folder.MakeFile("Setting.ini.new", "new");
    std::string target = folder.MakeFile("Setting.ini", "old");
    fs.ReplaceFile(source, target);
    EXPECT_EQ(Win32TestFolder::Contents(target), "new");
    // The replacement is a move: the new file takes the old one's name and nothing stays under its
    // own.
    EXPECT_EQ(Win32TestFolder::Contents(source), "<missing>");
    fs.RemoveFile(target);
    EXPECT_EQ(Win32TestFolder::Contents(target), "<missing>");
    // The source went with the first replacement, yet the error names the target.
    EXPECT_PLATFORM_ERROR(fs.ReplaceFile(source, target), Operation::Rename, target);
    // RemoveFile is for files alone: even an empty folder is refused with an error.
    const std::string subfolder = folder.MakeFolder("sub");
    EXPECT_PLATFORM_ERROR(fs.RemoveFile(subfolder), Operation::Remove, subfolder);
}

// A symbolic link to a file, where the system lets this process make one.
bool MakeFileLink(const std::string& link, const std::string& target) {
    // Lets a process without the right to create links make one where Windows is in developer
    // mode; elsewhere the call may fail, and the test is then skipped.
    constexpr DWORD kUnprivileged = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
    return CreateSymbolicLinkW(win32::Widen(link).c_str(), win32::Widen(target).c_str(),
                               kUnprivileged) != 0;
}

// A list written where a link stands replaces the link; the settings save resolves it.
TEST_F(Win32FileSystemTest, TextFilesReplaceALinkThatResolveLinkFollows) {
    std::string source = folder.MakeFile("source.txt", "the user's original");
    std::string link = folder.Prefix() + "List.txt";
    // Wine makes the link but reports no reparse point for it.
    if (!MakeFileLink(link, source) || !win32::IsSymbolicLink(win32::Widen(link)))
        GTEST_SKIP() << "no symbolic links that the system reports as such";
    EXPECT_EQ(fs.ResolveLink(link), source);
    // A path that is no link comes back unchanged, so a caller can resolve any path without asking
    // first.
    EXPECT_EQ(fs.ResolveLink(source), source);

    auto writer = fs.CreateTextFile(link);
    writer->WriteLine("C:\\music\\a.mp3");
    // The contents are checked only after Close, when the list is complete.
    writer->Close();
    EXPECT_EQ(Win32TestFolder::Contents(link), "C:\\music\\a.mp3\r\n");
    EXPECT_EQ(Win32TestFolder::Contents(source), "the user's original");
    // An ordinary file now stands at the link's path, so the path resolves to itself.
    EXPECT_EQ(fs.ResolveLink(link), link);
}

// One claim on a path list at a time; the holder writes the list over its claim, and a
// reader (the shortcut maker) reads it whole.
TEST_F(Win32FileSystemTest, ClaimFileGrantsOneHolderWhoWritesTheFile) {
    const std::string list = folder.Prefix() + "Output.tmp";
    {
        // The claim lasts as long as this object, and the block is there to end it.
        std::unique_ptr<FileClaim> first = fs.ClaimFile(list);
        ASSERT_NE(first, nullptr);
        // A claim already held is an expected answer and comes back as null, not as an exception.
        EXPECT_EQ(fs.ClaimFile(list), nullptr);
        auto writer = fs.CreateTextFile(list);
        writer->WriteLine("C:\\music\\a.mp3");
        writer->Close();
        EXPECT_EQ(Win32TestFolder::Contents(list), "C:\\music\\a.mp3\r\n");
        // Writing the list has not given up the claim: it is still refused to others after the
        // writer is closed.
        EXPECT_EQ(fs.ClaimFile(list), nullptr);
    }
    // This second claim is dropped at the end of the statement. Neither its coming and going nor
    // the end of the first one empties or removes the list, as the next check shows.
    EXPECT_NE(fs.ClaimFile(list), nullptr);
    EXPECT_EQ(Win32TestFolder::Contents(list), "C:\\music\\a.mp3\r\n");
}

}  // namespace
}  // namespace tumblot::test
