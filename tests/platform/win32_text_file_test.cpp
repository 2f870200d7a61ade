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

// Checks the line writer and reader that convert between UTF-8 strings in memory and the ANSI code
// page on disk. Written files are compared byte for byte, and files made from known bytes are read
// back line by line. Expectations that depend on Japanese bytes apply only when code page 932 is
// active.
constexpr UINT kShiftJis = 932;

class Win32TextFileTest : public ::testing::Test {
  protected:
    // The loop ends when ReadLine gives no value. An empty line is a value holding "", so it is
    // kept and does not stop the reading.
    std::vector<std::string> ReadLines(const std::string& path) {
        Win32TextReader reader(path);
        std::vector<std::string> lines;
        while (std::optional<std::string> line = reader.ReadLine()) lines.push_back(*line);
        return lines;
    }

    Win32TestFolder folder;
};

TEST_F(Win32TextFileTest, WritesLinesInTheAnsiCodePageWithCrLf) {
    std::string path = folder.Prefix() + "List.txt";
    // The file exists beforehand, so the writer has to empty it on opening.
    folder.MakeFile("List.txt", "old contents that must go");
    Win32TextWriter writer(path);
    writer.WriteLine("C:\\music\\a.mp3");
    writer.WriteLine("");
    if (GetACP() == kShiftJis) writer.WriteLine("日本語");
    writer.Close();
    // Closing a second time must neither throw nor change the file.
    writer.Close();

    std::string expected = "C:\\music\\a.mp3\r\n\r\n";
    // Three characters of two bytes each, then the line end.
    if (GetACP() == kShiftJis) expected += "\x93\xfa\x96\x7b\x8c\xea\r\n";
    EXPECT_EQ(Win32TestFolder::Contents(path), expected);
}

TEST_F(Win32TextFileTest, RefusesALineTheCodePageCannotHoldAndKeepsTheWholeLines) {
    // ToAnsi gives no value for text the code page cannot express. Where it can express Hangul,
    // the refusal below would not happen.
    if (win32::ToAnsi("사진")) GTEST_SKIP() << "the code page holds Hangul";
    std::string path = folder.Prefix() + "Output.tmp";
    Win32TextWriter writer(path);
    writer.WriteLine("C:\\a.jpg");
    // The refusal comes before any byte of the line is written, and the writer stays usable for
    // the next line. After Close, writing fails with the same kind of error.
    EXPECT_PLATFORM_ERROR(writer.WriteLine("C:\\사진.jpg"), Operation::Write, path);
    writer.WriteLine("C:\\b.jpg");
    writer.Close();
    EXPECT_EQ(Win32TestFolder::Contents(path), "C:\\a.jpg\r\nC:\\b.jpg\r\n");
    EXPECT_PLATFORM_ERROR(writer.WriteLine("late"), Operation::Write, path);
}

TEST_F(Win32TextFileTest, ReadsEveryLineEnding) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A CR LF pair split by the reader's 64 KiB buffer is still one line end.
    std::string longLine(64 * 1024 - 1, 'x');
    // CR, LF and the pair each end one line. A line end at the end of the file adds no further
    // line, while a last line without one still counts. The long line has 65535 characters, so its
    // CR is byte 65536, the last in the buffer, and the LF opens the next.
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
    // Some second bytes, such as 0x5e, are ASCII codes too, so the text must be decoded in pairs
    // and not byte by byte.
    std::string path =
        folder.MakeFile("Setting.ini", "C:\\\x8e\xca\x90\x5e\r\n\x83\x8a\x83\x58\x83\x67\r\n");
    EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"C:\\写真", "リスト"}));
}

TEST_F(Win32TextFileTest, FailuresToOpenThrow) {
    // The folder itself is missing, so the writer cannot create the file. Writer and reader both
    // throw from the constructor, but report different operations.
    const std::string list = folder.Prefix() + "missing\\List.txt";
    EXPECT_PLATFORM_ERROR(Win32TextWriter{list}, Operation::Create, list);
    const std::string ini = folder.Prefix() + "missing.ini";
    EXPECT_PLATFORM_ERROR(Win32TextReader{ini}, Operation::Open, ini);
}

}  // namespace
}  // namespace tumblot::test
