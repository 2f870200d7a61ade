// SPDX-License-Identifier: MIT
#include "settings/settings_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "app/error_message.h"
#include "platform/attributes.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/japanese_texts.h"
#include "tests/support/memory_platform.h"
#include "tests/support/platform_builder.h"
#include "ui/handlers/mainform_handlers.h"

namespace tumblot::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Pins down the eleven-line settings file: the exact bytes SaveSettings writes, what LoadSettings
// makes of good and damaged lines, and what a failed save leaves behind. Tests fill a fake window,
// save it through an in-memory platform, and compare file contents or the values read back into a
// window. Lines are applied in order and loading stops at the first bad one, so expected values
// are built as "defaults plus the first n lines". Selecting the size option during a load also
// changes the size limit, which makes the order of lines matter.
const std::string kSettingsPath = "C:\\Tumblot\\Setting.ini";
// The temporary of this copy of the program (its instance id is 1).
const std::string kTemporaryPath = kSettingsPath + ".1.tmp";

// What closing a fresh window writes.
const std::string kFirstCloseFile =
    "\r\n*.*\r\n\r\n 0 \r\n 10 \r\n 63.8 \r\nFiles\r\n10\r\n 0 \r\nIndex.html\r\nList.txt\r\n";

// The window closed with the list method, size unit at 63.8 MB after a run (so the size
// limit holds bytes) and subfolders searched.
const std::string kSampleFile =
    "D:\\Music\r\n*.mp3\r\nE:\\Player\r\n 2 \r\n 10 \r\n 66899148.8 \r\nMB\r\n63.8\r\n 1 \r\n"
    "Index.html\r\nList.txt\r\n";

// Every value the settings file touches, read back from the window.
struct WindowValues {
    std::string folderName;
    std::string ext;
    std::string toFolder;
    // Takes -1 (no method) to 4 in the file; -2 and 5 stop the load.
    int outIndex;
    // Sixteen bits wide, so 32767 is the highest limit a file can hold and 32768 stops the load.
    std::int16_t fileLimit;
    // In the sample this holds bytes while the counter holds megabytes: 63.8 * 1048576 =
    // 66899148.8.
    double sizeLimit;
    std::string limitUnit;
    // 0 is the count option, 1 the size option.
    int selectedOption;
    std::string counter;
    int subValue;
    std::string htmlName;
    std::string listName;

    // Compares member by member, the size limit exactly. Tests where rounding may cost the last
    // digit compare the size limit by itself instead.
    bool operator==(const WindowValues&) const = default;
};

// GoogleTest prints a failed comparison through this operator. PrintToString quotes texts and
// escapes unprintable bytes, so an empty text or a stray line break shows in the message.
std::ostream& operator<<(std::ostream& out, const WindowValues& v) {
    return out << "{" << ::testing::PrintToString(v.folderName) << ", "
               << ::testing::PrintToString(v.ext) << ", " << ::testing::PrintToString(v.toFolder)
               << ", out " << v.outIndex << ", files " << v.fileLimit << ", size " << v.sizeLimit
               << ", unit " << v.limitUnit << ", option " << v.selectedOption << ", counter "
               << ::testing::PrintToString(v.counter) << ", sub " << v.subValue << ", "
               << v.htmlName << ", " << v.listName << "}";
}

// The values are matched to the members by position, here and in the two functions below, so a
// member added or moved in WindowValues must move in all three. Neighbours of one type, such as
// the two file names, would swap without a compile error.
WindowValues ValuesOf(FakeMainWindow& window) {
    return {window.folderName,      window.ext,
            window.toFolder,        window.outIndex,
            window.state.FileLimit, window.state.SizeLimit,
            window.limitUnit,       window.selectedOption,
            window.counter,         window.subValue,
            window.state.HtmlName,  window.state.ListName};
}

WindowValues Defaults() {
    return {"", "*.*", "", 0, 10, 63.8, "Files", 0, "10", 0, "Index.html", "List.txt"};
}

// The sample loads into what it was written from, except that selecting the size option
// on line 7 stores the counter's initial 10 as the size limit.
WindowValues SampleValues() {
    return {"D:\\Music", "*.mp3", "E:\\Player", 2, 10,           10.0,
            "MB",        1,       "63.8",       1, "Index.html", "List.txt"};
}

// Takes the values by copy, so a case can start from the defaults or the sample and state only its
// differences.
WindowValues With(WindowValues values, const std::function<void(WindowValues&)>& change) {
    change(values);
    return values;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would be found at each step and the
// loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Eleven lines joined with CR LF.
std::string FileOf(const std::vector<std::string>& lines) {
    // The last line gets its CR LF as well, as in the files the program writes.
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

class SettingsFileTest : public ::testing::Test {
  protected:
    SettingsFileTest() {
        window.onOptionSelected = [this](int index) { UnitToggle(window, index); };
    }

    void Load() { LoadSettings(window, platform.Services()); }
    void Save() { SaveSettings(window, platform.Services()); }

    MemoryPlatform platform;
    FakeMainWindow window;
};

TEST_F(SettingsFileTest, MissingFileGivesTheDefaultsAndTheFirstCloseWritesThem) {
    Load();
    EXPECT_EQ(ValuesOf(window), Defaults());
    // Loading must not create the file; only a save does.
    EXPECT_FALSE(platform.fs.Exists(kSettingsPath));

    Save();
    EXPECT_EQ(platform.fs.Contents(kSettingsPath), kFirstCloseFile);
    EXPECT_FALSE(platform.fs.Exists(kTemporaryPath));
    EXPECT_TRUE(platform.dialogs.Messages().empty());
}

TEST_F(SettingsFileTest, SaveWritesTheSampleFileOverTheOldOne) {
    platform.fs.AddFile(kSettingsPath, std::string("old contents\r\n"));
    window.folderName = "D:\\Music";
    window.ext = "*.mp3";
    window.toFolder = "E:\\Player";
    window.outIndex = 2;
    window.selectedOption = 1;
    window.limitUnit = "MB";
    window.counter = "63.8";
    window.state.SizeLimit = 63.8 * 1048576;
    window.subValue = 1;

    Save();
    EXPECT_EQ(platform.fs.Contents(kSettingsPath), kSampleFile);
    EXPECT_FALSE(platform.fs.Exists(kTemporaryPath));
}

TEST_F(SettingsFileTest, NegativeNumbersTakeTheMinusSignInPlaceOfTheLeadingSpace) {
    window.outIndex = -1;
    // The lowest 16-bit value, so the widest text this line can take.
    window.state.FileLimit = -32768;
    window.state.SizeLimit = -0.5;

    Save();
    const std::vector<std::string> lines = platform.fs.Lines(kSettingsPath);
    ASSERT_EQ(lines.size(), 11u);
    // A number is written with a place for its sign in front and a space behind: 2 becomes " 2 "
    // and -1 becomes "-1 ".
    EXPECT_EQ(lines[3], "-1 ");
    EXPECT_EQ(lines[4], "-32768 ");
    EXPECT_EQ(lines[5], "-0.5 ");
}

// Line breaks are dropped from a text, not replaced: "C:\\a\nb" comes back as "C:\\ab" and "1\n2"
// as "12". A break that reached the file would push each later value down one line, and a number
// line would then meet a text.
TEST_F(SettingsFileTest, LineBreaksInsideTextsNeverShiftTheLinesAfterThem) {
    window.folderName = "C:\\a\nb";
    window.ext = "*.\r\n*";
    window.toFolder = "D:\\out\r";
    window.outIndex = 3;
    window.counter = "1\n2";
    window.state.HtmlName = "\nPage.html";
    window.state.ListName = "Li\rst.txt";

    Save();
    EXPECT_EQ(platform.fs.Lines(kSettingsPath).size(), 11u);
    FakeMainWindow reloaded;
    LoadSettings(reloaded, platform.Services());
    // The extension is not listed as a change because "*.\r\n*" without its break is "*.*", the
    // default again. The method 3 coming back shows that the lines behind three broken texts still
    // stand in their places.
    EXPECT_EQ(ValuesOf(reloaded), With(Defaults(), [](WindowValues& v) {
                  v.folderName = "C:\\ab";
                  v.toFolder = "D:\\out";
                  v.outIndex = 3;
                  v.counter = "12";
                  v.htmlName = "Page.html";
                  v.listName = "List.txt";
              }));
}

TEST_F(SettingsFileTest, SizeLimitsSurviveARoundTripToFifteenDigits) {
    // 0.1 + 0.2 is a hair above 0.3 and comes back as 0.3 when written with fifteen digits.
    // EXPECT_DOUBLE_EQ allows a difference of four units in the last place, so it passes. The last
    // value is minus infinity, which must load, although a finite number too large for a double
    // (1e999) is refused.
    for (double value :
         {0.1 + 0.2, 66899148.8, 1e20, 1.23456789012345e17, 2.5e-7, 0.0, -HUGE_VAL}) {
        SCOPED_TRACE(value);
        window.state.SizeLimit = value;
        Save();
        FakeMainWindow reloaded;
        LoadSettings(reloaded, platform.Services());
        EXPECT_DOUBLE_EQ(reloaded.state.SizeLimit, value);
    }
}

// Switches the numeric locale for one test to the first of the names the C runtime takes;
// skips when the machine has none of them.
class ScopedNumericLocale {
  public:
    // The switch happens while active_ is being initialised. The search stops at the first name
    // that setlocale accepts, so the later names are not tried and cannot override it.
    explicit ScopedNumericLocale(std::initializer_list<const char*> names)
        : active_(std::any_of(names.begin(), names.end(), [](const char* name) {
              return std::setlocale(LC_NUMERIC, name) != nullptr;
          })) {}
    // Goes back to "C", not to the locale that was active before. Where two of these objects nest,
    // the end of the inner one therefore also ends the effect of the outer one.
    ~ScopedNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }
    bool Active() const { return active_; }

  private:
    bool active_;
};

TEST_F(SettingsFileTest, CommaLocaleWritesItsSeparatorAndReadsBothSeparators) {
    // The POSIX name, and the Windows runtime's name of the same locale.
    ScopedNumericLocale locale({"de_DE.UTF-8", "German_Germany.1252"});
    if (!locale.Active()) GTEST_SKIP() << "no German locale is installed";

    Save();
    EXPECT_EQ(platform.fs.Lines(kSettingsPath)[5], " 63,8 ");
    // 2.25 is exact in binary, so the reloaded value can be compared with plain equality. The
    // subfolder value stands three lines further down, so reading it back as 1 shows that the load
    // did not stop at the comma.
    window.state.SizeLimit = 2.25;
    window.subValue = 1;
    Save();
    {
        // The same file started under a decimal-point locale loads whole.
        ScopedNumericLocale pointLocale({"C.UTF-8", "C"});
        FakeMainWindow reloaded;
        LoadSettings(reloaded, platform.Services());
        EXPECT_EQ(reloaded.state.SizeLimit, 2.25);
        EXPECT_EQ(reloaded.subValue, 1);
    }
    // The end of the block above left the numeric locale at "C". Without switching again, the loop
    // below would not run under a comma locale.
    ScopedNumericLocale commaAgain({"de_DE.UTF-8", "German_Germany.1252"});

    for (const char* line : {" 1,5 ", " 1.5 "}) {
        SCOPED_TRACE(line);
        platform.fs.AddFile(kSettingsPath, ReplaceAll(kSampleFile, " 66899148.8 \r\nMB",
                                                      std::string(line) + "\r\nFiles"));
        FakeMainWindow reloaded;
        LoadSettings(reloaded, platform.Services());
        EXPECT_EQ(reloaded.state.SizeLimit, 1.5);
    }
}

// One file to load and the window values it must give. The attributes and the fault are optional:
// most cases use a plain file with no failure.
struct LoadCase {
    const char* name;
    std::string contents;
    WindowValues expected;
    int attributes = 0;
    // Called after the file has been added and before the load, so an injected failure strikes the
    // load and not the setup.
    std::function<void(MemoryFileSystem&)> fault = nullptr;
};

// PrintToStringParamName makes the test's name from this output, so the name must be unique within
// its suite and hold only letters, digits and underscores.
std::ostream& operator<<(std::ostream& out, const LoadCase& c) { return out << c.name; }

// Joins the window and platform of the plain fixture with a parameter. WithParamInterface is
// needed because SettingsFileTest already derives from ::testing::Test.
class SettingsLoadTest : public SettingsFileTest, public ::testing::WithParamInterface<LoadCase> {};

// A fault does not undo the lines before it: they stay applied, and the values from the faulty
// line on keep their defaults.
TEST_P(SettingsLoadTest, AppliesTheLinesInOrderUpToTheFirstFault) {
    const LoadCase& c = GetParam();
    platform.fs.AddFile(kSettingsPath, c.contents, c.attributes);
    if (c.fault) c.fault(platform.fs);

    Load();
    EXPECT_EQ(ValuesOf(window), c.expected);
}

// A sample whose line at `index` (0-based) is replaced.
std::string SampleWithLine(std::size_t index, const std::string& line) {
    std::vector<std::string> lines = {"D:\\Music", "*.mp3",        "E:\\Player", " 2 ",
                                      " 10 ",      " 66899148.8 ", "MB",         "63.8",
                                      " 1 ",       "Index.html",   "List.txt"};
    lines[index] = line;
    return FileOf(lines);
}

// The sample's first `count` lines applied, the rest at their defaults.
WindowValues SampleUpTo(int count) {
    // The size limit changes twice as the count grows: 63.8 up to five lines, 66899148.8 after
    // six, and 10 after seven, when "MB" selects the size option. A single copy from SampleValues
    // would miss the middle step.
    const WindowValues sample = SampleValues();
    WindowValues v = Defaults();
    if (count > 0) v.folderName = sample.folderName;
    if (count > 1) v.ext = sample.ext;
    if (count > 2) v.toFolder = sample.toFolder;
    if (count > 3) v.outIndex = sample.outIndex;
    if (count > 4) v.fileLimit = sample.fileLimit;
    if (count > 5) v.sizeLimit = 66899148.8;
    if (count > 6) {
        v.sizeLimit = sample.sizeLimit;
        v.limitUnit = sample.limitUnit;
        v.selectedOption = sample.selectedOption;
        v.counter = "10";
    }
    if (count > 7) v.counter = sample.counter;
    if (count > 8) v.subValue = sample.subValue;
    if (count > 9) v.htmlName = sample.htmlName;
    if (count > 10) v.listName = sample.listName;
    return v;
}

// Files that must load to the end. They vary the line endings, the spaces around numbers, the
// decimal mark and the spelling of the unit, and each expects all eleven lines to be applied.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, SettingsLoadTest,
    ::testing::Values(
        LoadCase{"SampleCrLf", kSampleFile, SampleValues()},
        LoadCase{"SampleCr", ReplaceAll(kSampleFile, "\r\n", "\r"), SampleValues()},
        LoadCase{"SampleLf", ReplaceAll(kSampleFile, "\r\n", "\n"), SampleValues()},
        LoadCase{"NumbersWithoutSpaces",
                 ReplaceAll(ReplaceAll(kSampleFile, "\n ", "\n"), " \r", "\r"), SampleValues()},
        LoadCase{"LinesAfterTheEleventhIgnored", kSampleFile + "extra\r\n 99 \r\n", SampleValues()},
        LoadCase{"SmallLettersMbSelectTheSizeOption", SampleWithLine(6, "mb"), SampleValues()},
        LoadCase{"FileKeepsTheCountOptionAndLine6", SampleWithLine(6, "File"),
                 With(SampleValues(),
                      [](WindowValues& v) {
                          v.limitUnit = "File";
                          v.selectedOption = 0;
                          v.sizeLimit = 66899148.8;
                      })},
        LoadCase{"FilesKeepsTheCountOptionAndLine6", SampleWithLine(6, "Files"),
                 With(SampleValues(),
                      [](WindowValues& v) {
                          v.limitUnit = "Files";
                          v.selectedOption = 0;
                          v.sizeLimit = 66899148.8;
                      })},
        // Saved under a decimal-comma locale, loaded under C: every line applies.
        LoadCase{"DecimalCommaFromAnotherLocale", SampleWithLine(5, " 66899148,8 "),
                 SampleValues()},
        LoadCase{"DecimalCommaKeptByTheCountUnit",
                 FileOf({"", "*.*", "", " 0 ", " 10 ", " 63,8 ", "Files", "10", " 1 ", "Index.html",
                         "List.txt"}),
                 With(Defaults(), [](WindowValues& v) { v.subValue = 1; })},
        LoadCase{"MinusOneSelectsNoMethod", SampleWithLine(3, "-1 "),
                 With(SampleValues(), [](WindowValues& v) { v.outIndex = -1; })},
        LoadCase{"IntegerLinesRoundHalfToEven",
                 FileOf({"", "*.*", "", " 2.5 ", " 3.5 ", " 63.8 ", "Files", "10", " 1.5 ",
                         "Index.html", "List.txt"}),
                 With(Defaults(),
                      [](WindowValues& v) {
                          // 2.5 goes to the even 2, while 3.5 goes to 4 and 1.5 to 2. Only the
                          // first tells this rule from rounding halves up, which would give 3.
                          v.outIndex = 2;
                          v.fileLimit = 4;
                          v.subValue = 2;
                      })},
        LoadCase{"EmptyTextLinesLoadAsEmptyTexts",
                 FileOf({"", "", "", " 0 ", " 10 ", " 63.8 ", "", "", " 0 ", "", ""}),
                 With(Defaults(),
                      [](WindowValues& v) {
                          v.ext = "";
                          v.limitUnit = "";
                          v.counter = "";
                          v.htmlName = "";
                          v.listName = "";
                      })}),
    ::testing::PrintToStringParamName());

// Files that cannot be read or hold a bad line. A bad line at 0-based index n expects
// SampleUpTo(n), since exactly n lines stand before it: a bad method at index 3 leaves the three
// texts applied. A file that is hidden, cannot be listed or cannot be opened gives the plain
// defaults.
INSTANTIATE_TEST_SUITE_P(
    Damaged, SettingsLoadTest,
    ::testing::Values(
        LoadCase{"EmptyFile", "", Defaults()},
        LoadCase{"HiddenFileCountsAsMissing", kSampleFile, Defaults(), kAttrHidden},
        LoadCase{"EndsAfterLine3", "D:\\Music\r\n*.mp3\r\nE:\\Player", SampleUpTo(3)},
        LoadCase{"EndsAfterLine9", kSampleFile.substr(0, kSampleFile.find("Index")), SampleUpTo(9)},
        LoadCase{"MethodNotANumber", SampleWithLine(3, " two "), SampleUpTo(3)},
        LoadCase{"MethodEmpty", SampleWithLine(3, ""), SampleUpTo(3)},
        LoadCase{"MethodWithTrailingText", SampleWithLine(3, " 2x "), SampleUpTo(3)},
        LoadCase{"MethodAboveFour", SampleWithLine(3, " 5 "), SampleUpTo(3)},
        LoadCase{"MethodBelowMinusOne", SampleWithLine(3, "-2 "), SampleUpTo(3)},
        LoadCase{"FileLimitBeyond16Bits", SampleWithLine(4, " 32768 "), SampleUpTo(4)},
        LoadCase{"SizeLimitNotANumber", SampleWithLine(5, " abc "), SampleUpTo(5)},
        LoadCase{"SizeLimitNaN", SampleWithLine(5, " NaN "), SampleUpTo(5)},
        LoadCase{"SizeLimitOverflows", SampleWithLine(5, " 1e999 "), SampleUpTo(5)},
        LoadCase{"SizeLimitTwoSigns", SampleWithLine(5, " +-5 "), SampleUpTo(5)},
        LoadCase{"SizeLimitTwoDecimalMarks", SampleWithLine(5, " 1.234,5 "), SampleUpTo(5)},
        LoadCase{"CheckValueThree", SampleWithLine(8, " 3 "), SampleUpTo(8)},
        LoadCase{"BinaryGarbage", std::string("\0\xff\x01\r\n\x80\x81\r\n\xfe\r\n\x02\x03", 14),
                 With(Defaults(),
                      [](WindowValues& v) {
                          // The length is given because the text begins with a zero byte, which
                          // would otherwise end it at once. Any bytes are accepted as text, so the
                          // first three lines load; the fourth should be a number and stops the
                          // load.
                          v.folderName = std::string("\0\xff\x01", 3);
                          v.ext = "\x80\x81";
                          v.toFolder = "\xfe";
                      })},
        LoadCase{"ListingFails", kSampleFile, Defaults(), 0,
                 [](MemoryFileSystem& fs) { fs.FailNext(Operation::List); }},
        LoadCase{"CannotBeOpened", kSampleFile, Defaults(), 0,
                 [](MemoryFileSystem& fs) { fs.FailNext(Operation::Open, kSettingsPath); }},
        LoadCase{"ReadFailsAtLine5", kSampleFile, SampleUpTo(4), 0,
                 [](MemoryFileSystem& fs) {
                     int reads = 0;
                     // The counter is captured by value and lives on in the stored callback,
                     // because this setup function has returned by the time the load runs. The
                     // file system is captured by reference and outlives the callback's use. The
                     // failure is armed on the fifth read, and one read fetches one line, so four
                     // lines are applied.
                     fs.onCall = [&fs, reads](Operation operation, const std::string&) mutable {
                         if (operation == Operation::Read && ++reads == 5)
                             fs.FailNext(Operation::Read, kSettingsPath);
                     };
                 }}),
    ::testing::PrintToStringParamName());

struct SaveFault {
    const char* name;
    // Receives the whole platform, not only its file system, because one case changes the data
    // folder of the application.
    std::function<void(MemoryPlatform&)> inject;
    // A text the error box must contain; the default is the message carried by failures set with
    // FailNext.
    const char* reason = "injected failure";
};

std::ostream& operator<<(std::ostream& out, const SaveFault& f) { return out << f.name; }

// Two windows of one copy closing at once: the second saves while the first is half-way
// through its temporary. Each writes its own, so both renames succeed, the last one wins
// with a whole file, and neither shows a box.
TEST_F(SettingsFileTest, TwoCopiesSavingAtOnceLeaveOneWholeFile) {
    // A different instance id gives this copy a temporary name of its own, beside the ".1.tmp" of
    // the fixture's copy.
    FakeAppIdentity otherApp;
    otherApp.instanceId = "2";
    ScriptedDialogs otherDialogs;
    // The second copy shares the file system and the clock with the first, but has its own dialogs
    // and identity, so a box can be traced to the copy that showed it.
    const Platform other = PlatformBuilder(platform.Services(otherDialogs, platform.clock))
                               .App(otherApp)
                               .WithoutFolderReader()
                               .Build();
    FakeMainWindow otherWindow;
    otherWindow.folderName = "D:\\Other";
    otherWindow.toFolder = "E:\\Other";
    window.folderName = "D:\\Mine";
    window.toFolder = "E:\\Mine";

    bool otherSaved = false;
    platform.fs.onCall = [&](Operation operation, const std::string&) {
        // The flag must be set before the inner save, whose own writes call this hook again. Set
        // afterwards, it would let each inner save start another without end.
        if (operation != Operation::Write || otherSaved) return;
        otherSaved = true;
        SaveSettings(otherWindow, other);
    };
    // The first write of this save runs the whole other save, rename included. This one then
    // finishes its own temporary and renames it last, which is why the "Mine" folders are expected
    // below.
    Save();

    EXPECT_TRUE(platform.dialogs.Messages().empty());
    EXPECT_TRUE(otherDialogs.Messages().empty());
    const std::vector<std::string> lines = platform.fs.Lines(kSettingsPath);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "D:\\Mine");
    EXPECT_EQ(lines[2], "E:\\Mine");
    // Neither temporary may be left behind, whichever copy made it.
    EXPECT_EQ(platform.fs.Names(platform.app.dataDirectory),
              std::vector<std::string>{"Setting.ini"});
}

// The settings folder (or one above it) cannot be made: the box names the folder that
// failed, and no file.
TEST_F(SettingsFileTest, UnmakeableSettingsFolderIsNamedInTheBox) {
    // Stands for a system that refuses to make the folder: asking for the data directory throws
    // before there is any path to write to.
    struct FolderRefused : FakeAppIdentity {
        std::string DataDirectory() override {
            throw PlatformError(Operation::Create, "/.config", "Permission denied");
        }
    } refusing;
    const Platform services =
        PlatformBuilder(platform.Services()).App(refusing).WithoutFolderReader().Build();
    // Called directly, because Save() would use the fixture's own identity, whose folder is
    // available.
    SaveSettings(window, services);
    const auto messages = platform.dialogs.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, kErrorTitle);
    EXPECT_EQ(
        messages[0].text,
        "Setting.ini を保存するフォルダを作成できませんでした。\n/.config\nPermission denied");
}

class SettingsSaveFaultTest : public SettingsFileTest,
                              public ::testing::WithParamInterface<SaveFault> {};

// A save must replace the settings completely or not at all. Whichever step fails, the old
// contents stay, the temporary is gone and exactly one box tells of it.
TEST_P(SettingsSaveFaultTest, LeavesTheOldFileWholeAndShowsAnErrorBox) {
    platform.fs.AddFile(kSettingsPath, kSampleFile);
    // Comes after the old file is in place, so the fault meets only the save.
    GetParam().inject(platform);

    Save();
    EXPECT_EQ(platform.fs.Contents(kSettingsPath), kSampleFile);
    EXPECT_FALSE(platform.fs.Exists(kTemporaryPath));
    const auto messages = platform.dialogs.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, kErrorTitle);
    EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
    EXPECT_THAT(messages[0].text, HasSubstr(GetParam().reason));
    // The box names the settings file, not the temporary the save was writing.
    const std::string named = platform.app.dataDirectory + "\\Setting.ini";
    // The expected path is built from the current data folder, since DataFolderMissing moves that
    // to "C:\\Gone" and kSettingsPath would no longer match. The line breaks on both sides make
    // sure the path has a line of its own.
    EXPECT_THAT(messages[0].text, HasSubstr("\n" + named + "\n"));
    EXPECT_THAT(messages[0].text, Not(HasSubstr(".tmp")));
}

// One case for each step of a save: create, write and close fail on the temporary, the rename on
// the settings file itself. DiskFull and DataFolderMissing set up a state in which the save fails
// by itself, without an injected failure.
INSTANTIATE_TEST_SUITE_P(
    Faults, SettingsSaveFaultTest,
    ::testing::Values(
        SaveFault{"CreateFails",
                  [](MemoryPlatform& p) { p.fs.FailNext(Operation::Create, kTemporaryPath); }},
        SaveFault{"WriteFails",
                  [](MemoryPlatform& p) { p.fs.FailNext(Operation::Write, kTemporaryPath); }},
        SaveFault{"CloseFails",
                  [](MemoryPlatform& p) { p.fs.FailNext(Operation::Close, kTemporaryPath); }},
        SaveFault{"RenameFails",
                  [](MemoryPlatform& p) { p.fs.FailNext(Operation::Rename, kSettingsPath); }},
        SaveFault{"DiskFull", [](MemoryPlatform& p) { p.fs.SetFreeSpace(20); }, ""},
        SaveFault{"DataFolderMissing", [](MemoryPlatform& p) { p.app.dataDirectory = "C:\\Gone"; },
                  ""}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace tumblot::test
