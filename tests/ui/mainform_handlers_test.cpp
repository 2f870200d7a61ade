// SPDX-License-Identifier: MIT
#include "ui/handlers/mainform_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/attributes.h"
#include "tests/support/attribute_files.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/scripted_dialogs.h"

namespace tumblot::test {
namespace {

// A form whose option buttons run the real unit toggle, as the Qt window does.
class ToggleWindow : public FakeMainWindow {
  public:
    // Selecting an option runs UnitToggle on this very object before SelectOption returns, so a
    // test can read the new state on the next line. The callback holds this: a copied window would
    // still toggle the one it was copied from.
    ToggleWindow() {
        onOptionSelected = [this](int index) { UnitToggle(*this, index); };
    }
};

// Each switch first stores the counter under the unit being left, then shows the stored limit of
// the unit being entered. Here 10 goes to FileLimit and 63.8 appears; then 63.85 goes to SizeLimit
// and 10 comes back, with the caption File, not Files.
TEST(UnitToggle, FirstSwitchToSizeStoresCountAndShowsSizeLimit) {
    ToggleWindow window;
    window.SelectOption(1);
    EXPECT_EQ(window.state.FileLimit, 10);
    EXPECT_EQ(window.limitUnit, "MB");
    EXPECT_EQ(window.counter, "63.8");

    window.counter = "63.85";
    window.SelectOption(0);
    EXPECT_DOUBLE_EQ(window.state.SizeLimit, 63.85);
    EXPECT_EQ(window.limitUnit, "File");
    EXPECT_EQ(window.counter, "10");
}

TEST(UnitToggle, CountIsRoundedTiesToEven) {
    struct Case {
        std::string counter;
        std::int16_t fileLimit;
    };
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text is read as far as it
    // is a number: 12abc counts as 12, abc and an empty box as 0. The outermost values that fit 16
    // bits, 32767 and -32768, are still stored.
    const std::vector<Case> cases = {
        {"2.5", 2}, {"3.5", 4},       {"2.6", 3},         {"abc", 0},    {"", 0},
        {"-7", -7}, {"32767", 32767}, {"-32768", -32768}, {"12abc", 12},
    };
    for (const Case& c : cases) {
        ToggleWindow window;
        window.counter = c.counter;
        window.SelectOption(1);
        EXPECT_EQ(window.state.FileLimit, c.fileLimit) << "counter " << c.counter;
    }
}

// A count that does not fit is dropped, not clamped or wrapped, yet the unit still changes.
// Switching back therefore shows the old 42. 1e10 also checks that an exponent is read, since a
// reading that stopped at 1 would store 1.
TEST(UnitToggle, CountOutside16BitsKeepsFileLimit) {
    for (const char* counter : {"32768", "-32769", "1e10"}) {
        ToggleWindow window;
        window.state.FileLimit = 42;
        window.counter = counter;
        window.SelectOption(1);
        EXPECT_EQ(window.state.FileLimit, 42) << "counter " << counter;
        EXPECT_EQ(window.limitUnit, "MB");
        window.SelectOption(0);
        EXPECT_EQ(window.counter, "42");
    }
}

TEST(UnitToggle, UnitIsJudgedByCaptionIgnoringCase) {
    // A loaded "mb" caption with the count option still selected: selecting index 1
    // stores the counter as megabytes, unscaled.
    FakeMainWindow window;
    window.limitUnit = "mb";
    window.counter = "10";
    UnitToggle(window, 1);
    EXPECT_DOUBLE_EQ(window.state.SizeLimit, 10);
    EXPECT_EQ(window.state.FileLimit, 10);
    EXPECT_EQ(window.limitUnit, "MB");
    EXPECT_EQ(window.counter, "10");
}

TEST(Spinner, StepsByUnit) {
    struct Case {
        std::string caption;
        std::string counter;
        bool up;
        std::string expected;
    };
    // The step is 1 for a count and 0.1 for megabytes, whatever the letter case of the caption. An
    // empty or unreadable counter starts from 0, a fraction is kept (10.5 becomes 11.5), and a
    // step down stops at 0: 0.5 - 1 and 0.05 - 0.1 both end there.
    const std::vector<Case> cases = {
        {"Files", "10", true, "11"}, {"File", "", true, "1"},        {"MB", "63.8", true, "63.9"},
        {"mb", "0.2", true, "0.3"},  {"File", "10.5", true, "11.5"}, {"Files", "1", false, "0"},
        {"Files", "0", false, "0"},  {"Files", "0.5", false, "0"},   {"MB", "0.3", false, "0.2"},
        {"MB", "0.1", false, "0"},   {"MB", "0.05", false, "0"},     {"mb", "1", false, "0.9"},
        {"Files", "-5", false, "0"}, {"Files", "x", false, "0"},
    };
    for (const Case& c : cases) {
        FakeMainWindow window;
        window.limitUnit = c.caption;
        window.counter = c.counter;
        c.up ? SpinnerUp(window) : SpinnerDown(window);
        EXPECT_EQ(window.counter, c.expected)
            << c.caption << " " << c.counter << (c.up ? " up" : " down");
    }
}

// Adding 0.1 three times in binary floating point gives 0.30000000000000004, so the result has to
// be rounded to read 0.3, and to come back down to a plain 0.
TEST(Spinner, RepeatedTenthsStayClean) {
    FakeMainWindow window;
    window.limitUnit = "MB";
    window.counter = "0";
    for (int i = 0; i < 3; ++i) SpinnerUp(window);
    EXPECT_EQ(window.counter, "0.3");
    SpinnerDown(window);
    EXPECT_EQ(window.counter, "0.2");
    SpinnerDown(window);
    SpinnerDown(window);
    EXPECT_EQ(window.counter, "0");
}

TEST(DropOnFolderBox, TakesFolderOrFileFolderOfFirstPath) {
    ScriptedDialogs dialogs;
    AttributeFiles files;
    // Paths are looked up in this table, so none has to exist on the disk. The directory bit,
    // whatever other bits stand beside it, decides between taking the path itself and taking its
    // parent folder.
    files.attributes = {{"C:\\pics", kAttrDirectory},
                        {"C:\\pics\\a.jpg", kAttrNormal},
                        {"C:\\boot.ini", kAttrReadOnly | kAttrHidden},
                        {"C:\\", kAttrDirectory},
                        {"C:\\pics\\sub", kAttrDirectory | kAttrHidden}};
    WindowsPathStyle style;
    struct Case {
        std::vector<std::string> dropped;
        std::string expected;
    };
    // boot.ini yields the drive's root with its separator, because C: alone means the current
    // folder of that drive. Where two paths are dropped, the second has no say.
    const std::vector<Case> cases = {
        {{"C:\\pics"}, "C:\\pics"},           {{"C:\\pics\\a.jpg"}, "C:\\pics"},
        {{"C:\\boot.ini"}, "C:\\"},           {{"C:\\"}, "C:\\"},
        {{"C:\\pics\\sub"}, "C:\\pics\\sub"}, {{"C:\\pics\\a.jpg", "C:\\pics\\sub"}, "C:\\pics"},
    };
    for (const Case& c : cases) {
        FakeMainWindow window;
        DropOnFolderBox(window, FolderBox::Target, c.dropped, files, style, dialogs);
        EXPECT_EQ(window.folderName, c.expected) << c.dropped.front();
        EXPECT_EQ(window.toFolder, "");
        DropOnFolderBox(window, FolderBox::Destination, c.dropped, files, style, dialogs);
        EXPECT_EQ(window.toFolder, c.expected) << c.dropped.front();
    }
}

TEST(DropOnFolderBox, PosixRootFileKeepsSeparator) {
    ScriptedDialogs dialogs;
    AttributeFiles files;
    files.attributes = {{"/x.txt", kAttrNormal}, {"/home/u/a.txt", kAttrNormal}};
    PosixPathStyle style;
    FakeMainWindow window;
    // Cutting /x.txt off at its last slash would leave nothing, so the root keeps its separator;
    // /home/u/a.txt loses the one before the name.
    DropOnFolderBox(window, FolderBox::Target, {"/x.txt"}, files, style, dialogs);
    EXPECT_EQ(window.folderName, "/");
    DropOnFolderBox(window, FolderBox::Target, {"/home/u/a.txt"}, files, style, dialogs);
    EXPECT_EQ(window.folderName, "/home/u");
}

TEST(DropOnFolderBox, NoFileListOrMissingPathChangesNothing) {
    ScriptedDialogs dialogs;
    AttributeFiles files;
    WindowsPathStyle style;
    FakeMainWindow window;
    window.folderName = "C:\\keep";
    for (const std::vector<std::string>& dropped :
         {std::vector<std::string>{}, {""}, {"C:\\gone\\a.txt"}}) {
        DropOnFolderBox(window, FolderBox::Target, dropped, files, style, dialogs);
        EXPECT_EQ(window.folderName, "C:\\keep");
    }
}

// A dropped name holding a NUL names no file: it is refused with a box, and its attributes
// are never asked for (the system would read the path cut short at the NUL).
TEST(DropOnFolderBox, ANameHoldingANulIsRefusedWithABox) {
    AttributeFiles files;
    files.attributes = {{"/t", kAttrDirectory}};
    PosixPathStyle style;
    ScriptedDialogs dialogs;
    FakeMainWindow window;
    window.toFolder = "/keep";
    // The length is given because a C string would end at the NUL. /t is a known folder, so a path
    // cut short there would be accepted and replace /keep.
    DropOnFolderBox(window, FolderBox::Destination, {std::string("/t\0zz", 5)}, files, style,
                    dialogs);
    EXPECT_EQ(window.toFolder, "/keep");
    // ASSERT ends the test here, before Messages()[0] could be read from an empty list. The
    // expected text shows the NUL as U+2400, the three bytes e2 90 80.
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].title, "Ｅｒｒｏｒ");
    EXPECT_EQ(
        dialogs.Messages()[0].text,
        "ドロップされた名前にファイル名に使えない文字 (NUL) が含まれています。\n/t\xe2\x90\x80zz");
}

TEST(BrowseButtons, SetToorFromBeforeOpeningChooser) {
    FakeMainWindow window;
    std::vector<int> seen;
    auto chooser = [&] { seen.push_back(window.state.ToorFrom); };
    // The chooser notes ToorFrom at the moment it is opened: -1 for the destination, 0 for the
    // target. A value set only afterwards would come too late for it.
    BrowseDestinationFolder(window, chooser);
    BrowseTargetFolder(window, chooser);
    EXPECT_EQ(seen, (std::vector<int>{-1, 0}));
    BrowseDestinationFolder(window, [] {});
    EXPECT_EQ(window.state.ToorFrom, -1);  // keeps the last button's value
}

}  // namespace
}  // namespace tumblot::test
