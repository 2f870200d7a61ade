// SPDX-License-Identifier: MIT
// The chooser's directory list on a real POSIX folder: what the native listing leaves out
// never shows up as a folder to open.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/path_style.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"
#include "ui/handlers/folder_view.h"

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

TEST(FolderSelectPosixTest, OffersNoLinksHiddenFoldersOrNamesWithLineBreaks) {
    TempFolder temp;
    temp.MakeFolder("pics/sub");
    temp.MakeFolder("pics/Other");
    temp.MakeFolder("pics/.hidden");
    temp.MakeFolder("pics/line\nbreak");
    temp.WriteFile("pics/file.txt", "x");
    fs::create_directory_symlink(temp.PathOf("pics/sub"), temp.PathOf("pics/link to sub"));
    fs::create_directory_symlink(temp.PathOf("elsewhere"), temp.PathOf("pics/dangling"));

    PosixFileSystem files;
    PosixPathStyle paths;
    std::optional<FolderView> view = ViewFolder(temp.PathOf("pics") + "/", files, files, paths);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->subfolders, (std::vector<std::string>{"Other", "sub"}));
    EXPECT_EQ(view->chain.front(), "/");
    EXPECT_EQ(view->chain.back(), temp.PathOf("pics"));
}

}  // namespace
}  // namespace tumblot::test
