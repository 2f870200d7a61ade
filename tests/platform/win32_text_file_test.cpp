// SPDX-License-Identifier: MIT
#include "platform/win32/win32_text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform_error.h"
#include "tests/platform/win32_test_folder.h"
#include "tests/support/platform_error_assertions.h"

namespace tumblot::test {
namespace {

// Checks the text writer and reader against real files in a fresh folder, in the ANSI code page
// and in UTF-8. Writer tests compare the raw bytes on disk, so a matching fault in the reader
// cannot hide a wrong encoding or line end; reader tests mostly start from bytes laid down by the
// folder helper. Expectations that depend on the code page are added or skipped at run time.
constexpr UINT kShiftJis = 932;

class Win32TextFileTest : public ::testing::Test {
  protected:
    // Opens a new reader on each call and collects until ReadLine returns no value. A blank line
    // is an empty string inside the optional, so it does not end the loop.
    std::vector<std::string> ReadLines(const std::string& path,
                                       TextEncoding encoding = TextEncoding::CodePage) {
        Win32TextReader reader(path, encoding);
        std::vector<std::string> lines;
        while (std::optional<std::string> line = reader.ReadLine()) lines.push_back(*line);
        return lines;
    }

    Win32TestFolder folder;
};

TEST_F(Win32TextFileTest, WritesLinesInTheAnsiCodePageWithCrLf) {
    std::string path = folder.Prefix() + "List.txt";
    // The exact comparison below fails if the writer appends to this file or leaves its tail
    // behind.
    folder.MakeFile("List.txt", "old contents that must go");
    Win32TextWriter writer(path, TextEncoding::CodePage);
    writer.WriteLine("C:\\music\\a.mp3");
    writer.WriteLine("");
    if (GetACP() == kShiftJis) writer.WriteLine("日本語");
    writer.Close();
    // A second Close must neither throw nor add bytes.
    writer.Close();

    std::string expected = "C:\\music\\a.mp3\r\n\r\n";
    if (GetACP() == kShiftJis) expected += "\x93\xfa\x96\x7b\x8c\xea\r\n";
    EXPECT_EQ(Win32TestFolder::Contents(path), expected);
}

TEST_F(Win32TextFileTest, RefusesALineTheCodePageCannotHoldAndKeepsTheWholeLines) {
    if (win32::ToAnsi("사진")) GTEST_SKIP() << "the code page holds Hangul";
    std::string path = folder.Prefix() + "Output.tmp";
    Win32TextWriter writer(path, TextEncoding::CodePage);
    writer.WriteLine("C:\\a.jpg");
    // The refused line must leave nothing behind, not even its encodable start "C:\", and the
    // writer must stay usable for the next line.
    EXPECT_PLATFORM_ERROR(writer.WriteLine("C:\\사진.jpg"), Operation::Write, path);
    writer.WriteLine("C:\\b.jpg");
    writer.Close();
    EXPECT_EQ(Win32TestFolder::Contents(path), "C:\\a.jpg\r\nC:\\b.jpg\r\n");
    EXPECT_PLATFORM_ERROR(writer.WriteLine("late"), Operation::Write, path);
}

// The formats that say UTF-8 get UTF-8 whatever the code page, names beyond it included;
// read back, a byte order mark that Notepad puts first is passed over.
TEST_F(Win32TextFileTest, WritesAndReadsUtf8WhereTheFormatSaysSo) {
    const std::string path = folder.Prefix() + "Options.ini";
    Win32TextWriter writer(path, TextEncoding::Utf8);
    writer.WriteLine("patterns=*.曲;사진*");
    writer.WriteLine("");
    writer.Close();
    EXPECT_EQ(Win32TestFolder::Contents(path),
              "patterns=*.\xE6\x9B\xB2;\xEC\x82\xAC\xEC\xA7\x84*\r\n\r\n");
    EXPECT_EQ(ReadLines(path, TextEncoding::Utf8),
              (std::vector<std::string>{"patterns=*.曲;사진*", ""}));

    // Only the mark at the very start is dropped; the one after the line break comes back as text,
    // in a last line that has no line end.
    const std::string marked = folder.MakeFile("Marked.ini", "\xEF\xBB\xBFkey=夏\r\n\xEF\xBB\xBF");
    EXPECT_EQ(ReadLines(marked, TextEncoding::Utf8),
              (std::vector<std::string>{"key=夏", "\xEF\xBB\xBF"}));
}

TEST_F(Win32TextFileTest, ReadsEveryLineEnding) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A CR LF pair split by the reader's 64 KiB buffer is still one line end.
    std::string longLine(64 * 1024 - 1, 'x');
    // In the last case 65,535 x's put the CR at byte 65,536, the buffer's last, and the LF first
    // in the next fill. A final line end adds no extra empty line.
    const std::vector<Case> cases = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\r\n\r\nb\n\n", {"a", "", "b", ""}},
        {longLine + "\r\nnext\r\n", {longLine, "next"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::string name = "case" + std::to_string(i) + ".txt";
        EXPECT_EQ(ReadLines(folder.MakeFile(name, cases[i].bytes)), cases[i].lines) << name;
    }
}

TEST_F(Win32TextFileTest, ReadsTheAnsiCodePageIntoUtf8) {
    if (GetACP() != kShiftJis) GTEST_SKIP() << "needs the Japanese code page";
    // Some second bytes here are ASCII values, such as \x5e and \x58, so the text decodes
    // correctly only in pairs.
    std::string path =
        folder.MakeFile("Setting.ini", "C:\\\x8e\xca\x90\x5e\r\n\x83\x8a\x83\x58\x83\x67\r\n");
    EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"C:\\写真", "リスト"}));
}

TEST_F(Win32TextFileTest, FailuresToOpenThrow) {
    const std::string list = folder.Prefix() + "missing\\List.txt";
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_PLATFORM_ERROR((Win32TextWriter{list, TextEncoding::CodePage}), Operation::Create, list);
    const std::string ini = folder.Prefix() + "missing.ini";
    EXPECT_PLATFORM_ERROR((Win32TextReader{ini, TextEncoding::CodePage}), Operation::Open, ini);
}

}  // namespace
}  // namespace tumblot::test
