// SPDX-License-Identifier: MIT
#include "platform/win32/win32_change_watch.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/folder_walk.h"
#include "platform/win32/win32_file_system.h"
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
    EXPECT_TRUE(watch.Absorb(folder.Prefix() + "SUB\\deep\\"));
    EXPECT_FALSE(watch.Changed());

    folder.MakeFile("other\\theirs.txt");
    folder.MakeFile("sub\\deep\\own2.txt");
    recordsPassedOn();
    EXPECT_FALSE(watch.Absorb(folder.Prefix() + "sub\\deep\\"));
    EXPECT_TRUE(watch.Changed());
    EXPECT_FALSE(watch.Absorb(folder.Prefix() + "sub\\deep\\"));

    ASSERT_TRUE(watch.Begin(folder.Prefix(), false));
    folder.MakeFile("root.txt");
    recordsPassedOn();
    EXPECT_TRUE(watch.Absorb(folder.Prefix()));
    EXPECT_FALSE(watch.Changed());
    folder.MakeFolder("new");
    recordsPassedOn();
    EXPECT_FALSE(watch.Absorb(folder.Prefix() + "sub\\"));
    EXPECT_TRUE(watch.Changed());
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
    FolderWalk indexed(
        fs, fs, [] { return "*.*"; }, "\\", &watch);
    FolderWalk reference(
        fs, fs, [] { return "*.*"; }, "\\");
    std::string root = folder.Prefix();
    ASSERT_EQ(indexed.CountTreeFiles(root), 5);
    for (std::int32_t n = -1; n <= 6; ++n)
        EXPECT_EQ(indexed.FindTreeFile(root, n), reference.FindTreeFile(root, n)) << n;
    folder.MakeFile("old\\deep\\c.jpg");
    for (std::int32_t n = -1; n <= 7; ++n)
        EXPECT_EQ(indexed.FindTreeFile(root, n), reference.FindTreeFile(root, n)) << n;
}

}  // namespace
}  // namespace tumblot::test
