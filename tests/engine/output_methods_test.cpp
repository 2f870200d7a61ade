// SPDX-License-Identifier: MIT
#include "engine/output_methods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/error_message.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/japanese_texts.h"
#include "tests/support/memory_platform.h"

namespace tumblot::test {
namespace {

// Checks how a run's result is written, against in-memory files, scripted dialogs and recorded
// processes. A test normally takes one method through PrepareOutput, which asks for a name where
// one is needed and opens the target, then EmitFile per drawn file, then FinishOutput, which
// closes the target or starts the shortcut maker. Dialog answers must be queued before the call
// that asks for them. The window carries state between calls: the folders, the tree setting and
// the names typed last. Members are initialised in declaration order, so the platform must stay
// above the services, and the window and services above the object under test.
class OutputMethodsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mp.fs.AddFolder("D:\\lists");
        // Two names already taken, so that typing either brings up the overwrite question. The
        // content "old" shows afterwards whether a file was left alone or replaced.
        mp.fs.AddFile("D:\\lists\\Mine.txt", std::string("old\r\n"));
        mp.fs.AddFile("D:\\lists\\Other.txt", std::string("old\r\n"));
        window.folderName = "C:\\music";
        window.toFolder = "D:\\lists";
        // Starts busy, so that a return to the idle caption can be seen.
        window.startCaption = kBusyCaption;
    }

    // The name each input box offered, in the order shown. Message boxes are left out, so the
    // result traces how often a name was asked for and what was offered each time.
    std::vector<std::string> Inputs() const {
        std::vector<std::string> defaults;
        for (const auto& shown : mp.dialogs.shown)
            if (shown.kind == "input") defaults.push_back(shown.defaultAnswer);
        return defaults;
    }

    MemoryPlatform mp;
    Platform services = mp.Services();
    FakeMainWindow window;
    OutputMethods output{window, services};
};

TEST_F(OutputMethodsTest, CancelKeepsTheRememberedNameAndShowsTheNoticeAfterTheIdleCaption) {
    std::vector<std::string> events;
    window.onStartCaption = [&](const std::string& c) { events.push_back("caption " + c); };
    std::string remembered = "List.txt";
    // No text answer is queued, which the scripted dialog treats as a cancelled input box: no name
    // comes back and the argument passed in stays as it was.
    EXPECT_EQ(output.AskOutputName(remembered), std::nullopt);
    EXPECT_EQ(remembered, "List.txt");
    ASSERT_EQ(mp.dialogs.shown.size(), 2u);
    EXPECT_EQ(mp.dialogs.shown[0].text, "出力ファイル名:");
    EXPECT_EQ(mp.dialogs.shown[0].title, "出力ファイル名を入力してください。");
    EXPECT_EQ(mp.dialogs.shown[0].defaultAnswer, "List.txt");
    EXPECT_EQ(mp.dialogs.shown[1].text, "出力はキャンセルされました｡");
    EXPECT_EQ(mp.dialogs.shown[1].title, "情報");
    EXPECT_EQ(events, std::vector<std::string>{std::string("caption ") + kIdleCaption});
}

TEST_F(OutputMethodsTest, ExistingNameAnsweredNoThenCancelKeepsTheLastTypedName) {
    // List.txt is offered and Mine.txt typed; it exists and No asks again, now offering Mine.txt.
    // Other.txt is typed, exists too, and Cancel ends the preparation. The name typed last is
    // remembered although nothing was written under it.
    mp.dialogs.textAnswers = {"Mine.txt", "Other.txt"};
    mp.dialogs.messageAnswers = {MessageAnswer::No, MessageAnswer::Cancel};
    EXPECT_FALSE(output.PrepareOutput(OutputMethod::List));
    EXPECT_EQ(window.State().ListName, "Other.txt");
    EXPECT_EQ(Inputs(), (std::vector<std::string>{"List.txt", "Mine.txt"}));
    auto messages = mp.dialogs.Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].text, "ファイルを上書きしてよろしいですか？");
    EXPECT_EQ(messages[0].title, "Mine.txtは既に存在します。");
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(messages[1].title, "Other.txtは既に存在します。");
    EXPECT_EQ(messages[2].text, "出力はキャンセルされました｡");
    EXPECT_EQ(window.startCaption, kIdleCaption);
    EXPECT_EQ(mp.fs.Contents("D:\\lists\\Other.txt"), "old\r\n");
    // No file may be opened for writing before the overwrite question is answered with Yes.
    EXPECT_EQ(mp.fs.CallCount(Operation::Create), 0);

    // The next run offers the name typed last.
    mp.dialogs.shown.clear();
    // The queued answers are used up, so this call is cancelled as well; only the name it offers
    // matters here.
    output.PrepareOutput(OutputMethod::List);
    EXPECT_EQ(Inputs().front(), "Other.txt");
}

TEST_F(OutputMethodsTest, YesReplacesTheExistingFile) {
    // Differs from Mine.txt in letter case alone, yet must count as the same existing file. The
    // name is remembered as typed.
    mp.dialogs.textAnswers = {"mine.TXT"};
    mp.dialogs.messageAnswers = {MessageAnswer::Yes};
    window.subValue = 1;
    ASSERT_TRUE(output.PrepareOutput(OutputMethod::List));
    output.EmitFile(OutputMethod::List, "live\\a.mp3", "a.mp3");
    output.FinishOutput(OutputMethod::List);
    // The old line is gone: the file is replaced, not appended to. The entry is the source folder
    // joined with the path relative to it.
    EXPECT_EQ(mp.fs.Lines("D:\\lists\\Mine.txt"),
              std::vector<std::string>{"C:\\music\\live\\a.mp3"});
    EXPECT_EQ(window.State().ListName, "mine.TXT");
}

TEST_F(OutputMethodsTest, ShortcutMethodHandsThePathListAndDestinationPrefixToTheMaker) {
    // This method asks for no name: its list goes to a fixed file in the program folder, which the
    // maker receives as its first argument.
    ASSERT_TRUE(output.PrepareOutput(OutputMethod::Shortcut));
    EXPECT_TRUE(mp.dialogs.shown.empty());
    output.EmitFile(OutputMethod::Shortcut, "a.mp3", "a.mp3");
    output.FinishOutput(OutputMethod::Shortcut);
    EXPECT_EQ(mp.fs.Lines("C:\\Tumblot\\Output.tmp"), std::vector<std::string>{"C:\\music\\a.mp3"});
    ASSERT_EQ(mp.processes.started.size(), 1u);
    EXPECT_EQ(mp.processes.started[0].program, "C:\\Tumblot\\lnkforge.exe");
    EXPECT_EQ(mp.processes.started[0].arguments,
              (std::vector<std::string>{"C:\\Tumblot\\Output.tmp", "D:\\lists\\"}));
    EXPECT_EQ(mp.processes.started[0].mode, WindowMode::Hidden);
}

TEST_F(OutputMethodsTest, HtmlPageGetsHeaderEntriesAndFooterUnderTheTypedName) {
    mp.dialogs.textAnswers = {"Page.html"};
    ASSERT_TRUE(output.PrepareOutput(OutputMethod::HtmlAbsolute));
    EXPECT_EQ(window.State().HtmlName, "Page.html");
    // The header is eight lines, so entries begin at index 8. Two entries and a footer of four
    // lines make the 14 expected below.
    EXPECT_EQ(mp.fs.Lines("D:\\lists\\Page.html").size(), 8u);
    output.EmitFile(OutputMethod::HtmlAbsolute, "a.mp3", "a.mp3");
    output.EmitFile(OutputMethod::HtmlRelative, "b.mp3", "b.mp3");
    output.FinishOutput(OutputMethod::HtmlAbsolute);
    std::vector<std::string> lines = mp.fs.Lines("D:\\lists\\Page.html");
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_NE(lines[8].find("a.mp3"), std::string::npos);
    EXPECT_NE(lines[9].find("b.mp3"), std::string::npos);
}

// The second argument of EmitFile is the path below the source folder, the third the bare name. In
// tree mode the copy reads from the first and is named after the second, so live\a.mp3 lands
// directly in D:\lists.
TEST_F(OutputMethodsTest, CopyFlattensTheTreeInTreeModeOnly) {
    mp.fs.AddFile("C:\\music\\live\\a.mp3", std::string("live a"));
    mp.fs.AddFile("C:\\music\\b.mp3", std::string("b"));
    window.subValue = 1;
    output.EmitFile(OutputMethod::Copy, "live\\a.mp3", "a.mp3");
    window.subValue = 0;
    output.EmitFile(OutputMethod::Copy, "b.mp3", "b.mp3");
    EXPECT_EQ(mp.fs.Contents("D:\\lists\\a.mp3"), "live a");
    EXPECT_EQ(mp.fs.Contents("D:\\lists\\b.mp3"), "b");
    EXPECT_FALSE(mp.fs.Exists("D:\\lists\\live"));
    output.FinishOutput(OutputMethod::Copy);
    EXPECT_TRUE(mp.processes.started.empty());
}

TEST_F(OutputMethodsTest, NamesWithAFolderPartAreRefusedAndAskedAgain) {
    for (std::string typed : {"..\\escape.txt", "sub/List.txt", "C:\\x.txt"}) {
        mp.dialogs.shown.clear();
        // Fine.txt is left over from the previous round; if it stayed, an overwrite question would
        // add a second message.
        mp.fs.Remove("D:\\lists\\Fine.txt");
        mp.dialogs.textAnswers = {typed, "Fine.txt"};
        window.State().ListName = "List.txt";
        ASSERT_TRUE(output.PrepareOutput(OutputMethod::List)) << typed;
        auto messages = mp.dialogs.Messages();
        ASSERT_EQ(messages.size(), 1u) << typed;
        EXPECT_EQ(messages[0].title, kErrorTitle);
        EXPECT_NE(messages[0].text.find("区切り文字"), std::string::npos);
        EXPECT_NE(messages[0].text.find(typed), std::string::npos);
        // Asked again with what was typed; only the accepted name is remembered.
        EXPECT_EQ(Inputs(), (std::vector<std::string>{"List.txt", typed})) << typed;
        EXPECT_EQ(window.State().ListName, "Fine.txt");
        output.FinishOutput(OutputMethod::List);
    }
    // One file opened for each of the three accepted names, none for a refused one.
    EXPECT_EQ(mp.fs.CallCount(Operation::Create), 3);
    EXPECT_FALSE(mp.fs.Exists("D:\\escape.txt"));
}

TEST_F(OutputMethodsTest, ANameHoldingANulIsRefusedAndAskedAgain) {
    // The explicit length keeps all 11 characters; without it the string would end at the NUL and
    // hold just "Li".
    mp.dialogs.textAnswers = {std::string("Li\0zzst.txt", 11), "Fine.txt"};
    ASSERT_TRUE(output.PrepareOutput(OutputMethod::List));
    auto messages = mp.dialogs.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, kErrorTitle);
    EXPECT_EQ(messages[0].text,
              "出力ファイル名にファイル名に使えない文字 (NUL) "
              "が含まれています。\nLi\xe2\x90\x80zzst.txt");
    // Asked again with the name offered before; the refused one is not remembered.
    EXPECT_EQ(Inputs(), (std::vector<std::string>{"List.txt", "List.txt"}));
    EXPECT_EQ(window.State().ListName, "Fine.txt");
    output.FinishOutput(OutputMethod::List);
    EXPECT_TRUE(mp.fs.Exists("D:\\lists\\Fine.txt"));
    // Would exist if the name had been cut at the NUL instead of refused.
    EXPECT_FALSE(mp.fs.Exists("D:\\lists\\Li"));
}

// A backslash is an ordinary character in a POSIX file name, so it counts only where it is the
// platform's separator.
TEST(HoldsSeparator, WindowsStyleTakesBothSlashesPosixOnlyItsOwn) {
    EXPECT_TRUE(HoldsSeparator("a\\b", "\\"));
    EXPECT_TRUE(HoldsSeparator("a/b", "\\"));
    EXPECT_TRUE(HoldsSeparator("a/b", "/"));
    EXPECT_FALSE(HoldsSeparator("a\\b", "/"));
    EXPECT_FALSE(HoldsSeparator("*.mp3", "\\"));
}

TEST_F(OutputMethodsTest, ShortcutMakerStartsOnTheClosedListAndIsWaitedForWithTheWindowLive) {
    // This list is begun but never finished, so the single close and the single start expected
    // below belong to the second object.
    ASSERT_TRUE(output.PrepareOutput(OutputMethod::Shortcut));
    output.EmitFile(OutputMethod::Shortcut, "a.mp3", "a.mp3");
    int closesAtStart = -1;
    // Samples the number of closes at the moment the maker runs, which proves the list was
    // complete before it was read.
    mp.processes.onRun = [&] { closesAtStart = mp.fs.CallCount(Operation::Close); };
    // The wait is split into three slices, and the callback that keeps the window live runs once
    // in each.
    mp.processes.waitSlices = 3;
    int turns = 0;
    OutputMethods waiting(window, services, [&] { ++turns; });
    ASSERT_TRUE(waiting.PrepareOutput(OutputMethod::Shortcut));
    waiting.EmitFile(OutputMethod::Shortcut, "a.mp3", "a.mp3");
    waiting.FinishOutput(OutputMethod::Shortcut);
    EXPECT_EQ(closesAtStart, 1);
    EXPECT_EQ(turns, 3);
    ASSERT_EQ(mp.processes.started.size(), 1u);
    EXPECT_TRUE(mp.processes.started[0].waited);
    EXPECT_EQ(mp.processes.started[0].mode, WindowMode::Hidden);
}

TEST_F(OutputMethodsTest, AFailedShortcutMakerIsReportedWithItsMessages) {
    struct Case {
        int exitCode;
        std::string errorOutput;
        std::string expected;  // after the first sentence
    };
    // The maker's own messages follow the first sentence, without their last line break. Of seven
    // lines five are shown and the other 7 - 5 = 2 are counted. With no messages the exit code
    // stands in.
    const std::vector<Case> cases = {
        {1, "lnkforge: D:\\gone\\: The system cannot find the path specified.\r\n",
         "\nlnkforge: D:\\gone\\: The system cannot find the path specified."},
        {1, "1\n2\n3\n4\n5\n6\n7\n", "\n1\n2\n3\n4\n5\n(ほか 2 件)"},
        {3, "", "\n終了コード: 3"},
    };
    for (const Case& c : cases) {
        mp.processes.outcome = {c.exitCode, c.errorOutput};
        // The same object is prepared again after each failure, so a thrown error must leave it
        // usable.
        ASSERT_TRUE(output.PrepareOutput(OutputMethod::Shortcut));
        try {
            output.FinishOutput(OutputMethod::Shortcut);
            ADD_FAILURE() << "no failure reported for " << c.errorOutput;
        } catch (const ShortcutMakerError& error) {
            EXPECT_EQ(error.what(), "ショートカットを作成できませんでした。" + c.expected);
        }
    }
}

TEST_F(OutputMethodsTest, OtherIndicesDoNothing) {
    // Indices on either side of the known methods. Preparation still answers true, so a caller
    // goes on, but no dialog, file or copy results.
    for (int index : {-1, 5}) {
        OutputMethod method = MethodAtIndex(index);
        EXPECT_TRUE(output.PrepareOutput(method));
        output.EmitFile(method, "a.mp3", "a.mp3");
        output.FinishOutput(method);
    }
    EXPECT_TRUE(mp.dialogs.shown.empty());
    EXPECT_EQ(mp.fs.CallCount(Operation::Create), 0);
    EXPECT_EQ(mp.fs.CallCount(Operation::Copy), 0);
}

}  // namespace
}  // namespace tumblot::test
