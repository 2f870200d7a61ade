// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/folder_walk.h"
#include "platform/attributes.h"
#include "platform/win32/win32_file_system.h"
#include "tests/platform/win32_test_folder.h"

namespace tumblot::test {
namespace {

// The pictures tree, built as real folders:
//   pics\  98\ (x.jpg, y.jpg), a.jpg, b.jpg, misc\ (m.jpg), old\ (deep\ (d.jpg), o.jpg)
// plus what the walk must leave out or count on a real file system.
class Win32FolderWalkTest : public ::testing::Test {
  protected:
    // Fixes the starting state of each test: seven files in five folders, with root ending in a
    // backslash so that names can be appended to it directly.
    void SetUp() override {
        root = folder.MakeFolder("pics") + "\\";
        // Parents come before their children, as MakeFolder creates a single level: "old\deep"
        // could not be made before "old".
        for (const char* name : {"98", "misc", "old", "old\\deep"})
            folder.MakeFolder(std::string("pics\\") + name);
        for (const char* name : {"98\\x.jpg", "98\\y.jpg", "a.jpg", "b.jpg", "misc\\m.jpg",
                                 "old\\deep\\d.jpg", "old\\o.jpg"})
            folder.MakeFile(std::string("pics\\") + name);
    }

    // Asks for the count first, then for each file by its number from 1 up to and including the
    // count. The result is full paths in the order the walk numbers them, so index 0 holds file
    // number 1.
    std::vector<std::string> AllInWalkOrder() {
        std::vector<std::string> paths;
        std::int32_t count = walk.CountTreeFiles(root);
        for (std::int32_t n = 1; n <= count; ++n) paths.push_back(walk.FindTreeFile(root, n));
        return paths;
    }

    Win32TestFolder folder;
    Win32FileSystem fs;
    std::string pattern = "*.*";
    // Declared after fs, which has to exist when it is passed here. The lambda captures this and
    // reads pattern each time it is called, so it sees the value of that moment.
    FolderWalk walk{fs, fs, [this] { return pattern; }, "\\"};
    std::string root;
};

// NTFS lists names in order, so every number of the tree is known; a file system that
// lists in another order still numbers post-order, subfolders last to first.
TEST_F(Win32FolderWalkTest, NumbersThePicturesTreeInPostOrder) {
    std::vector<std::string> paths = AllInWalkOrder();
    std::vector<std::string> names;
    // root.size() includes the trailing backslash, so what is left is relative, such as
    // "old\o.jpg".
    for (const std::string& path : paths) names.push_back(path.substr(root.size()));
    ASSERT_EQ(names.size(), 7u);
    // A number one past the last file gives an empty path, while 0 gives the same file as number
    // 1.
    EXPECT_EQ(walk.FindTreeFile(root, 8), "");
    EXPECT_EQ(walk.FindTreeFile(root, 0), paths[0]);

    // Lists the root on its own to learn in which order this file system gives names. NextName
    // takes no argument, so the position in the listing is kept in fs, the object walk uses too.
    std::vector<std::string> rootOrder;
    for (std::string name = fs.FirstName(root, kListSubfolders); !name.empty();
         name = fs.NextName())
        rootOrder.push_back(name);
    std::vector<std::string> sorted = rootOrder;
    std::sort(sorted.begin(), sorted.end());
    // The full sequence is compared only when the names came sorted. Then old, misc and 98 are
    // taken from last to first, deep goes before o.jpg inside old, and the root's own files end
    // the list.
    if (rootOrder == sorted) {
        EXPECT_EQ(names, (std::vector<std::string>{"old\\deep\\d.jpg", "old\\o.jpg", "misc\\m.jpg",
                                                   "98\\x.jpg", "98\\y.jpg", "a.jpg", "b.jpg"}));
    }
    auto position = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_LT(position("old\\deep\\d.jpg"), position("old\\o.jpg"));
    // The check for seven names above makes end() - 2 valid. A set is used because the order of
    // the two root files may differ.
    EXPECT_EQ(std::set<std::string>(names.end() - 2, names.end()),
              (std::set<std::string>{"a.jpg", "b.jpg"}));
}

TEST_F(Win32FolderWalkTest, HiddenAndSystemFoldersStayClosedTheirFilesCount) {
    folder.MakeFolder("pics\\hidden", FILE_ATTRIBUTE_HIDDEN);
    folder.MakeFile("pics\\hidden\\h.jpg");
    folder.MakeFolder("pics\\system", FILE_ATTRIBUTE_SYSTEM);
    folder.MakeFile("pics\\system\\s.jpg");
    folder.MakeFile("pics\\misc\\secret.jpg", "", FILE_ATTRIBUTE_HIDDEN);
    folder.MakeFile("pics\\misc\\boot.jpg", "", FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY);
    folder.MakeFolder("pics\\old\\folder.jpg");
    // The seven files of SetUp plus secret.jpg and boot.jpg make 9. Files with the hidden or
    // system attribute count, but h.jpg and s.jpg lie in folders the walk does not enter, and
    // folder.jpg is itself a folder despite its name.
    EXPECT_EQ(walk.CountTreeFiles(root), 9);
    std::set<std::string> paths;
    for (const std::string& path : AllInWalkOrder()) paths.insert(path);
    EXPECT_TRUE(paths.count(root + "misc\\secret.jpg"));
    EXPECT_TRUE(paths.count(root + "misc\\boot.jpg"));
    EXPECT_FALSE(paths.count(root + "hidden\\h.jpg"));
    EXPECT_FALSE(paths.count(root + "old\\folder.jpg"));
}

TEST_F(Win32FolderWalkTest, NamesInAndBeyondTheCodePage) {
    folder.MakeFolder("pics\\夏の旅");
    folder.MakeFile("pics\\夏の旅\\海.jpg");
    folder.MakeFile("pics\\사진.jpg");
    std::set<std::string> paths;
    for (const std::string& path : AllInWalkOrder()) paths.insert(path);
    EXPECT_TRUE(paths.count(root + "夏の旅\\海.jpg"));
    EXPECT_TRUE(paths.count(root + "사진.jpg"));
    // Three files lie directly in the root: a.jpg, b.jpg and the Korean one. The upper-case
    // pattern matches their lower-case extension, and the file in the new subfolder is left out.
    EXPECT_EQ(walk.CountFolderFiles(root + "*.JPG"), 3);
}

}  // namespace
}  // namespace tumblot::test
