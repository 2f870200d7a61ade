// SPDX-License-Identifier: MIT
#include "platform/win32/win32_process_starter.h"

#include <gtest/gtest.h>

#include "platform/platform_error.h"
#include "platform/win32/win32_app_identity.h"
#include "tests/platform/win32_test_folder.h"
#include "tests/support/platform_error_assertions.h"

namespace tumblot::test {
namespace {

// Checks how arguments are quoted, then starts real programs and compares what reached them. The
// probe program takes a report path as its first argument and writes the remaining ones there, one
// to a line. Tests of Start and StartCommand poll for that report, while those of StartAndWait
// read it at once, because the program has ended by then. A program that cannot be started raises
// a platform error that carries the text the caller passed.
TEST(Win32QuoteArgumentTest, QuotesOnlyWhatTheRuntimeWouldSplit) {
    struct Case {
        std::string argument;
        std::string quoted;
    };
    // Backslashes are doubled only where a quote follows. "D:\my lists\" needs quotes for its
    // space, so its last backslash would otherwise escape the closing quote; "D:\lists\" stays as
    // it is. In the sixth case two backslashes before a quote become four, and a fifth escapes the
    // quote itself. An empty argument becomes a pair of quotes, or it would vanish from the
    // command line.
    const std::vector<Case> cases = {
        {"C:\\Tumblot\\Output.tmp", "C:\\Tumblot\\Output.tmp"},
        {"D:\\lists\\", "D:\\lists\\"},
        {"", "\"\""},
        {"D:\\my lists\\", "\"D:\\my lists\\\\\""},
        {"a \"b\"", "\"a \\\"b\\\"\""},
        {"x\\\\\"y z", "\"x\\\\\\\\\\\"y z\""},
        {"tab\there", "\"tab\there\""},
    };
    for (const Case& c : cases) EXPECT_EQ(QuoteArgument(c.argument), c.quoted) << c.argument;
}

// Puts quotes around the text and escapes nothing, so the text must hold no quote and must not end
// in a backslash. The paths passed here end in a file name.
std::string Quoted(const std::string& text) {
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

class Win32ProcessStarterTest : public ::testing::Test {
  protected:
    std::string Probe() {
        return Win32AppIdentity().ApplicationDirectory() + "\\win32_args_probe.exe";
    }

    Win32TestFolder folder;
    Win32ProcessStarter starter;
};

TEST_F(Win32ProcessStarterTest, ArgumentsArriveWhole) {
    std::string report = folder.Prefix() + "report.txt";
    const std::vector<std::string> arguments = {"C:\\Program Files\\Tumblot\\Output.tmp",
                                                "D:\\my lists\\",
                                                "D:\\lists\\",
                                                "",
                                                "say \"cheese\"",
                                                "写真 フォルダ\\",
                                                "사진"};
    // The report path goes first and is used up by the probe, so the expected text is built from
    // the other arguments alone.
    std::vector<std::string> sent = {report};
    sent.insert(sent.end(), arguments.begin(), arguments.end());
    starter.Start(Probe(), sent, WindowMode::Hidden);

    // The empty argument shows up as an empty line, which makes seven lines for seven arguments.
    std::string expected;
    for (const std::string& argument : arguments) expected += argument + "\n";
    EXPECT_EQ(Win32TestFolder::AwaitContents(report), expected);
}

TEST_F(Win32ProcessStarterTest, StartCommandPassesTheCommandLineUnchanged) {
    std::string report = folder.Prefix() + "report.txt";
    // The started program splits this text itself: the two spaces separate like one and the quotes
    // around "a b" fall away, which leaves two lines in the report.
    starter.StartCommand(Quoted(Probe()) + " " + Quoted(report) + " /category  \"a b\"",
                         WindowMode::Normal);
    EXPECT_EQ(Win32TestFolder::AwaitContents(report), "/category\na b\n");
}

TEST_F(Win32ProcessStarterTest, AMissingProgramThrows) {
    std::string missing = folder.Prefix() + "lnkforge.exe";
    EXPECT_PLATFORM_ERROR(starter.Start(missing, {"x"}, WindowMode::Hidden), Operation::Start,
                          missing);
    // Start reports the program's path, but StartCommand reports the whole command line, including
    // the quotes and "/x".
    const std::string command = Quoted(missing) + " /x";
    EXPECT_PLATFORM_ERROR(starter.StartCommand(command, WindowMode::Normal), Operation::Start,
                          command);
}

TEST_F(Win32ProcessStarterTest, StartAndWaitReturnsOnceTheProgramHasEnded) {
    std::string report = folder.Prefix() + "report.txt";
    ProcessOutcome outcome =
        starter.StartAndWait(Probe(), {report, "a b"}, WindowMode::Hidden, [] {});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.errorOutput, "");
    // No waiting here: the report is whole once the start has returned.
    EXPECT_EQ(Win32TestFolder::Contents(report), "a b\n");
}

TEST_F(Win32ProcessStarterTest, StartAndWaitGivesTheErrorOutputAndTheExitCode) {
    std::string lnkforge = Win32AppIdentity().ApplicationDirectory() + "\\lnkforge.exe";
    ProcessOutcome outcome =
        starter.StartAndWait(lnkforge, {"only-one"}, WindowMode::Hidden, [] {});
    EXPECT_EQ(outcome.exitCode, 2);
    // rfind with position 0 can match only at the very start, so this tests for a prefix without
    // fixing the rest of the usage text.
    EXPECT_EQ(outcome.errorOutput.rfind("usage: lnkforge", 0), 0u) << outcome.errorOutput;
    // A missing program throws here as well; there is no outcome with a special exit code for it.
    const std::string missing = folder.Prefix() + "missing.exe";
    EXPECT_PLATFORM_ERROR(starter.StartAndWait(missing, {}, WindowMode::Hidden, [] {}),
                          Operation::Start, missing);
}

}  // namespace
}  // namespace tumblot::test
