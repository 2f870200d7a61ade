// SPDX-License-Identifier: MIT
#include "ui/handlers/folder_select_handlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/attributes.h"
#include "platform/memory/memory_file_system.h"
#include "platform/path_style.h"
#include "tests/support/fake_app_identity.h"
#include "tests/support/fake_main_window.h"
#include "text/case_insensitive.h"
#include "ui/handlers/folder_view.h"

namespace tumblot::test {
namespace {

// Drives C:, D: and E: (E: without a medium: its root cannot be shown). The drive text
// reads like a drive list's: the letter in small case, a colon and a label.
class FakeDriveList : public DriveList {
  public:
    // roots and texts run parallel and current indexes both, so a drive added to one needs its
    // entry at the same position in the other.
    std::vector<std::string> roots{"C:\\", "D:\\", "E:\\"};
    std::vector<std::string> texts{"c: [system]", "d: [data]", "e:"};
    int current = 0;
    std::function<void()> onChange;

    std::string CurrentDrive() const override { return texts[static_cast<std::size_t>(current)]; }
    // False means that no root leads the path, as with Q:\Nowhere or relative\folder. A path on
    // the current drive still gives true, though Choose then returns early without a notification.
    bool SetDriveFromPath(const std::string& path) override {
        int index = VolumeIndexForPath(roots, path);
        if (index < 0) return false;
        Choose(index);
        return true;
    }
    // The user picks a drive, or code set one: notify only on a change.
    void Choose(int index) {
        if (index == current) return;
        // current changes before onChange runs, so a handler reading CurrentDrive sees the new
        // drive. The handler may come back into Choose before this call returns.
        current = index;
        onChange();
    }
};

// Shows the folders it knows, in their own case and without a trailing "\" (roots keep it).
class FakeDirectoryList : public DirectoryList {
  public:
    std::vector<std::string> folders{"C:\\", "C:\\Tumblot", "C:\\Pics",
                                     "D:\\", "D:\\Data",    "D:\\Data\\Sub"};
    std::string path;
    std::vector<std::string> shown;  // every path it moved to, in order
    std::function<void()> onChange;

    std::string CurrentPath() const override { return path; }
    bool SetPath(const std::string& wanted) override {
        std::string trimmed = wanted;
        if (trimmed.size() > 3 && trimmed.ends_with('\\')) trimmed.pop_back();
        for (const std::string& folder : folders) {
            if (!EqualsIgnoreCase(folder, trimmed)) continue;
            // The list's own spelling is stored, so d:\DATA ends as D:\Data. Setting the folder
            // already shown succeeds without a record in shown or a notification, so a handler
            // that sets the same folder again does not loop.
            if (folder != path) {
                path = folder;
                shown.push_back(folder);
                onChange();
            }
            return true;
        }
        return false;
    }
};

class FakeTextBox : public FolderTextBox {
  public:
    std::string text;
    std::string Text() const override { return text; }
    void SetText(const std::string& value) override { text = value; }
};

class FolderSelectHandlersTest : public ::testing::Test {
  protected:
    FolderSelectHandlersTest() {
        // Both callbacks must be set before a list moves: calling an empty std::function throws
        // std::bad_function_call.
        drives.onChange = [this] { handlers.DriveChanged(); };
        directories.onChange = [this] { handlers.DirectoryChanged(); };
    }

    // Only the first two characters of the drive text count, so d: [data] is checked as d: and the
    // label is ignored; path and text must match exactly.
    void ExpectShowing(const std::string& drive, const std::string& path, const std::string& text) {
        EXPECT_EQ(drives.CurrentDrive().substr(0, 2), drive);
        EXPECT_EQ(directories.path, path);
        EXPECT_EQ(curFolder.text, text);
    }

    FakeMainWindow window;
    FakeAppIdentity app;  // C:\Tumblot
    FakeDriveList drives;
    FakeDirectoryList directories;
    FakeTextBox curFolder;
    // Declared last because its initializer uses the five members above, and members are built in
    // the order of declaration.
    FolderSelectHandlers handlers{window, app, drives, directories, curFolder};
};

TEST_F(FolderSelectHandlersTest, OpeningShowsAnExistingFolderAndTheBoxTextExactly) {
    window.folderName = "d:\\DATA\\";
    handlers.Open();
    ExpectShowing("d:", "D:\\Data", "d:\\DATA\\");
    // The drive change ran inside the drive step and showed the root on the way.
    EXPECT_EQ(directories.shown, (std::vector<std::string>{"D:\\", "D:\\Data"}));
}

TEST_F(FolderSelectHandlersTest, OpeningFallsBackToTheApplicationDirectory) {
    for (const char* source : {"", "D:\\Missing", "Q:\\Nowhere", "relative\\folder"}) {
        SCOPED_TRACE(source);
        drives.current = 1;  // leave the lists somewhere else first
        directories.path = "D:\\Data";
        window.folderName = source;
        handlers.Open();
        ExpectShowing("c:", "C:\\Tumblot", "C:\\Tumblot");
    }
}

TEST_F(FolderSelectHandlersTest, EveryFallbackStepIsTriedWhenTheApplicationDirectoryIsGone) {
    app.applicationDirectory = "C:\\Gone";
    drives.current = 1;
    handlers.Open();
    // The drive step moved to C:\ and the text was set although the folder step failed.
    ExpectShowing("c:", "C:\\", "C:\\Gone");
}

TEST_F(FolderSelectHandlersTest, ChoosingADriveShowsItsRoot) {
    window.folderName = "C:\\Pics";
    handlers.Open();
    // The drive text has a small d, but SetPath stores the folder as D:\, and the box is expected
    // to show that spelling too.
    drives.Choose(1);
    ExpectShowing("d:", "D:\\", "D:\\");
}

TEST_F(FolderSelectHandlersTest, ADriveWhoseRootCannotBeShownReturnsEverythingToTheApplication) {
    window.folderName = "D:\\Data";
    handlers.Open();
    // E: becomes current first, but the directory list does not know its root. The way back
    // selects C: from inside the notification for E:, so Choose is entered a second time before
    // the first call ends.
    drives.Choose(2);
    ExpectShowing("c:", "C:\\Tumblot", "C:\\Tumblot");
}

TEST_F(FolderSelectHandlersTest, OpeningAFolderInTheListPutsItsPathIntoCurFolder) {
    window.folderName = "D:\\Data";
    handlers.Open();
    directories.SetPath("D:\\Data\\Sub");  // a double-click on Sub
    EXPECT_EQ(curFolder.text, "D:\\Data\\Sub");
}

TEST_F(FolderSelectHandlersTest, ToorFromChoosesTheBoxReadAndWritten) {
    struct Case {
        std::int16_t toorFrom;
        bool servesDestination;
    };
    // ToorFrom 0 serves folderName and -1 serves toFolder. The box not served must come through
    // Open and Confirm unchanged.
    for (Case c : {Case{0, false}, Case{-1, true}}) {
        SCOPED_TRACE(c.toorFrom);
        // Both boxes are set again in each round, since Confirm overwrote folderName in the first.
        window.folderName = "C:\\Pics";
        window.toFolder = "D:\\Data";
        window.State().ToorFrom = c.toorFrom;
        handlers.Open();
        EXPECT_EQ(curFolder.text, c.servesDestination ? "D:\\Data" : "C:\\Pics");

        // Typed text goes in unchecked, even a folder that does not exist.
        curFolder.text = "x:\\Not There\\";
        handlers.Confirm();
        EXPECT_EQ(window.folderName, c.servesDestination ? "C:\\Pics" : "x:\\Not There\\");
        EXPECT_EQ(window.toFolder, c.servesDestination ? "x:\\Not There\\" : "D:\\Data");
    }
}

TEST(DriveRootTest, DriveLetterTextsGiveTheirRootAndVolumePathsStay) {
    // DriveRoot keeps the letter's case and drops the label. In /mnt/a:b the colon is not the
    // second character, so the path is not taken for a drive text.
    EXPECT_EQ(DriveRoot("c: [system]"), "c:\\");
    EXPECT_EQ(DriveRoot("D:"), "D:\\");
    EXPECT_EQ(DriveRoot("/"), "/");
    EXPECT_EQ(DriveRoot("/mnt/a:b"), "/mnt/a:b");
}

TEST(VolumeIndexForPathTest, TheLongestLeadingRootWins) {
    const std::vector<std::string> posix{"/", "/home", "/mnt/a"};
    const std::vector<std::string> windows{"C:\\", "D:\\"};
    struct Case {
        const std::vector<std::string>& roots;
        const char* path;
        int index;
    };
    // A root counts only when it ends at a path boundary: /homework begins with /home but falls to
    // / at index 0, and /mnt/ab does the same beside /mnt/a. Windows roots match in either case
    // and without their backslash, so d:\pics gives 1 and C: gives 0. With no match the result is
    // -1.
    const Case cases[] = {
        {posix, "/", 0},
        {posix, "/home/u/pics", 1},
        {posix, "/home", 1},
        {posix, "/homework", 0},
        {posix, "/mnt/a/x", 2},
        {posix, "/mnt/ab", 0},
        {posix, "", -1},
        {posix, "pics", -1},
        {windows, "d:\\pics", 1},
        {windows, "C:", 0},
        {windows, "Q:\\x", -1},
        {windows, "", -1},
        {windows, "\\\\srv\\share", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(VolumeIndexForPath(c.roots, c.path), c.index) << c.path;
}

// The directory list's view of a folder on the in-memory file system: its chain of
// ancestors and its subfolders as the listing with the subfolder attribute gives them.
class ViewFolderTest : public ::testing::Test {
  protected:
    ViewFolderTest() {
        fs.AddFolder("C:\\pics\\zoo");
        fs.AddFolder("C:\\pics\\Alpha");
        fs.AddFolder("C:\\pics\\beta");
        fs.AddFolder("C:\\pics\\Hidden", kAttrHidden);
        fs.AddFolder("C:\\pics\\System", kAttrSystem);
        fs.AddFile("C:\\pics\\photo.jpg", 10);
        fs.AddFile("C:\\pics\\alpha.txt", 10);
    }
    std::optional<FolderView> View(const std::string& text) {
        return ViewFolder(text, fs, fs, paths);
    }

    MemoryFileSystem fs;
    WindowsPathStyle paths;
};

TEST_F(ViewFolderTest, ListsOnlyPlainSubfoldersSortedIgnoringCase) {
    std::optional<FolderView> view = View("C:\\pics");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->chain, (std::vector<std::string>{"C:\\", "C:\\pics"}));
    EXPECT_EQ(view->subfolders, (std::vector<std::string>{"Alpha", "beta", "zoo"}));
}

TEST_F(ViewFolderTest, ResolvesTheTextIntoTheChainOfAncestors) {
    struct Case {
        const char* text;
        std::vector<std::string> chain;
    };
    const Case cases[] = {
        {"C:\\pics\\", {"C:\\", "C:\\pics"}},
        {"c:\\pics\\\\zoo", {"c:\\", "c:\\pics", "c:\\pics\\zoo"}},
        {"C:/pics/zoo/", {"C:\\", "C:\\pics", "C:\\pics\\zoo"}},
        {"C:\\pics\\zoo\\..\\.\\beta", {"C:\\", "C:\\pics", "C:\\pics\\beta"}},
        {"C:\\..", {"C:\\"}},
        {"C:", {"C:\\"}},
    };
    for (const Case& c : cases) {
        std::optional<FolderView> view = View(c.text);
        ASSERT_TRUE(view) << c.text;
        EXPECT_EQ(view->chain, c.chain) << c.text;
    }
    EXPECT_EQ(View("C:\\")->subfolders, std::vector<std::string>{"pics"});
}

TEST_F(ViewFolderTest, ShowsNothingForWhatIsNoFolderItCanList) {
    // beta exists, so it is the failing listing alone that empties its view; kEveryTime keeps the
    // failure in force however often the folder is listed.
    fs.FailNext(Operation::List, "C:\\pics\\beta", "Access is denied.",
                MemoryFileSystem::kEveryTime);
    for (const char* text :
         {"", "pics", "\\pics", "C:\\missing", "C:\\pics\\photo.jpg", "D:\\", "C:\\pics\\beta"}) {
        EXPECT_FALSE(View(text)) << text;
    }
}

}  // namespace
}  // namespace tumblot::test
