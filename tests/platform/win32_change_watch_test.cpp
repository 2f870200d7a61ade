// SPDX-License-Identifier: MIT
#include "platform/win32/win32_change_watch.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/folder_walk.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_folder_reader.h"
#include "tests/platform/win32_test_folder.h"

namespace tumblot::test {
namespace {

// Windows signals a change on a local volume before the call that made it returns; Wine
// passes it on from inotify a little later, so the tests give it a moment.
bool ChangedSoon(ChangeWatch& watch) {
    for (int attempt = 0; attempt < 100 && !watch.Changed(); ++attempt) Sleep(20);
    return watch.Changed();
}

TEST(Win32ChangeWatchTest, SeesNameChangesInTheSubtree) {
    Win32TestFolder folder;
    folder.MakeFolder("sub");
    std::string file = folder.MakeFile("sub\\file.txt", "x");
    Win32ChangeWatch watch;
    EXPECT_TRUE(watch.Changed());  // nothing vouches for the folders yet
    ASSERT_TRUE(watch.Begin(folder.Prefix(), true));
    EXPECT_TRUE(watch.WatchFolder(folder.Prefix() + "sub\\"));
    // The walk lists each folder after setting the watch, as here; Wine watches a folder of
    // the subtree only once it has been opened.
    Win32FileSystem fs;
    fs.FirstName(folder.Prefix() + "sub\\", 16);
    fs.EndListing();
    EXPECT_FALSE(watch.Changed());
    folder.MakeFile("sub\\new.txt");
    EXPECT_TRUE(ChangedSoon(watch));
    watch.End();
    EXPECT_TRUE(watch.Changed());

    // Attribute changes are asked for too (a folder made hidden is no longer entered);
    // Wine does not pass them on, so only the names are checked here.
    ASSERT_TRUE(watch.Begin(folder.Prefix(), true));
    RemoveDirectoryW(win32::Widen(folder.Prefix() + "empty").c_str());
    folder.MakeFolder("empty");
    EXPECT_TRUE(ChangedSoon(watch));

    // The flat pair watches the folder alone.
    ASSERT_TRUE(watch.Begin(folder.Prefix(), false));
    folder.MakeFile("sub\\another.txt");
    Sleep(200);
    EXPECT_FALSE(watch.Changed());
    watch.End();

    EXPECT_FALSE(watch.Begin(folder.Prefix() + "missing\\", true));
    EXPECT_TRUE(watch.Changed());
}

// The run's own changes in one folder are taken as known, in the subtree and in the flat
// pair's folder alone; a change in any other folder still counts, as do changes once the
// watch has counted one.
TEST(Win32ChangeWatchTest, AbsorbsChangesInTheNamedFolderOnly) {
    Win32TestFolder folder;
    folder.MakeFolder("sub");
    folder.MakeFolder("sub\\deep");
    folder.MakeFolder("other");
    Win32FileSystem fs;
    Win32ChangeWatch watch;
    auto recordsPassedOn = [] { Sleep(200); };
    ASSERT_TRUE(watch.Begin(folder.Prefix(), true));
    for (const char* name : {"sub\\", "sub\\deep\\", "other\\"}) {
        fs.FirstName(folder.Prefix() + name, 16);
        fs.EndListing();
    }
    folder.MakeFile("sub\\deep\\own.txt");
    MoveFileW(win32::Widen(folder.Prefix() + "sub\\deep\\own.txt").c_str(),
              win32::Widen(folder.Prefix() + "sub\\deep\\OWN.jpg").c_str());
    recordsPassedOn();
    EXPECT_TRUE(watch.Absorb(folder.Prefix() + "SUB\\deep\\", "OWN.jpg"));
    EXPECT_FALSE(watch.Changed());

    folder.MakeFile("other\\theirs.txt");
    folder.MakeFile("sub\\deep\\own2.txt");
    recordsPassedOn();
    EXPECT_FALSE(watch.Absorb(folder.Prefix() + "sub\\deep\\", "own2.txt"));
    EXPECT_TRUE(watch.Changed());
    EXPECT_FALSE(watch.Absorb(folder.Prefix() + "sub\\deep\\", "own2.txt"));

    ASSERT_TRUE(watch.Begin(folder.Prefix(), false));
    folder.MakeFile("root.txt");
    recordsPassedOn();
    EXPECT_TRUE(watch.Absorb(folder.Prefix(), "root.txt"));
    EXPECT_FALSE(watch.Changed());
    folder.MakeFolder("new");
    recordsPassedOn();
    EXPECT_FALSE(watch.Absorb(folder.Prefix() + "sub\\", ""));
    EXPECT_TRUE(watch.Changed());
}

// Records that come after the run has told of its copy (Wine passes them on late; here the
// copy is made after Absorb, so they come late everywhere) are the run's own when they name
// the copy or its temporary file in that folder; any other entry's record, and a record of
// the copy after its arrival was seen, still counts. In the subtree and in the flat pair.
TEST(Win32ChangeWatchTest, LateRecordsOfTheRunsOwnCopiesAreItsOwn) {
    Win32TestFolder folder;
    std::string source = folder.MakeFile("source.jpg", "picture");
    folder.MakeFolder("tree");
    folder.MakeFolder("tree\\out");
    Win32FileSystem fs;
    Win32ChangeWatch watch;
    auto recordsPassedOn = [] { Sleep(200); };
    struct Case {
        std::string root;
        bool subtree;
        std::string out;
    };
    const std::string tree = folder.Prefix() + "tree\\";
    for (const Case& c : {Case{tree, true, "OUT\\"}, Case{tree + "out\\", false, ""}}) {
        SCOPED_TRACE(c.out);
        for (const char* name : {"own.jpg", "own2.jpg", "theirs.jpg"})
            DeleteFileW(win32::Widen(tree + "out\\" + name).c_str());
        recordsPassedOn();
        // Wine watches a folder of the subtree once it has been opened, as the count does.
        auto begin = [&] {
            ASSERT_TRUE(watch.Begin(c.root, c.subtree));
            fs.FirstName(tree + "out\\", 16);
            fs.EndListing();
        };
        begin();
        EXPECT_TRUE(watch.Absorb(c.root + c.out, "own.jpg"));
        fs.CopyFile(source, tree + "out\\own.jpg", {});
        recordsPassedOn();
        EXPECT_FALSE(watch.Changed());

        // Another entry of the same folder, while a copy's record is awaited.
        EXPECT_TRUE(watch.Absorb(c.root + c.out, "own2.jpg"));
        folder.MakeFile("tree\\out\\theirs.jpg");
        recordsPassedOn();
        EXPECT_TRUE(watch.Changed());

        begin();
        EXPECT_TRUE(watch.Absorb(c.root + c.out, "own2.jpg"));
        fs.CopyFile(source, tree + "out\\own2.jpg", {});
        recordsPassedOn();
        EXPECT_FALSE(watch.Changed());
        DeleteFileW(win32::Widen(tree + "out\\own2.jpg").c_str());
        recordsPassedOn();
        EXPECT_TRUE(watch.Changed());
    }
    EXPECT_FALSE(win32::IsCopyTemporaryName(L"tbt.tmp"));
    EXPECT_TRUE(win32::IsCopyTemporaryName(L"TBT1a2F.TMP"));
    EXPECT_FALSE(win32::IsCopyTemporaryName(L"tbt1a2f3.tmp"));
    EXPECT_FALSE(win32::IsCopyTemporaryName(L"tbtxyz.tmp"));
}

// The index behind the watch gives what the walk gives, before and after a change deep in
// the tree.
TEST(Win32ChangeWatchTest, FolderIndexAgreesWithTheWalk) {
    Win32TestFolder folder;
    for (const char* name : {"98", "misc", "old", "old\\deep"}) folder.MakeFolder(name);
    for (const char* name : {"98\\x.jpg", "98\\y.jpg", "a.jpg", "misc\\m.jpg", "old\\deep\\d.jpg"})
        folder.MakeFile(name);
    Win32FileSystem fs;
    Win32ChangeWatch watch;
    Win32FolderReader reader;
    FolderWalk indexed(
        fs, fs, [] { return "*.*"; }, "\\", &watch, &reader);
    FolderWalk reference(
        fs, fs, [] { return "*.*"; }, "\\");
    std::string root = folder.Prefix();
    ASSERT_EQ(indexed.CountTreeFiles(root), 5);
    for (std::int32_t n = -1; n <= 6; ++n)
        EXPECT_EQ(indexed.FindTreeFile(root, n), reference.FindTreeFile(root, n)) << n;
    folder.MakeFile("old\\deep\\c.jpg");
    for (std::int32_t n = -1; n <= 7; ++n)
        EXPECT_EQ(indexed.FindTreeFile(root, n), reference.FindTreeFile(root, n)) << n;

    // The run's own copy into a folder of the tree keeps the index and its watch, however
    // late its records come, and is a candidate there.
    ASSERT_EQ(indexed.CountTreeFiles(root), 6);
    EXPECT_FALSE(watch.Changed());
    fs.CopyFile(root + "a.jpg", root + "misc\\copy.jpg");
    indexed.NoteOwnOutput(root + "misc\\", "copy.jpg");
    Sleep(200);
    for (std::int32_t n = -1; n <= 8; ++n)
        EXPECT_EQ(indexed.FindTreeFile(root, n), reference.FindTreeFile(root, n)) << n;
    EXPECT_FALSE(watch.Changed());
}

}  // namespace
}  // namespace tumblot::test
