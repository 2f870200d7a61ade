// SPDX-License-Identifier: MIT
#include "platform/posix/posix_process_starter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <filesystem>
#include <thread>

#include "platform/descriptor_limit.h"
#include "platform/platform_error.h"
#include "tests/support/platform_error_assertions.h"
#include "tests/support/temp_folder.h"

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

// Waits for a file that a started program writes, until it holds something (cp creates its
// target before writing into it); its contents, or "" after ten seconds.
std::string AwaitFile(const std::string& path) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::error_code unwritten;
    while ((!fs::exists(path) || fs::file_size(path, unwritten) == 0) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadWholeFile(path);
}

bool HasUnreapedChild() {
    int status;
    return waitpid(-1, &status, WNOHANG) != -1 || errno != ECHILD;
}

// The started program reports its stdio and whether it leads a session of its own, then
// renames its report into place so the test never reads half of it.
void StartReporter(PosixProcessStarter& starter, const std::string& report) {
    const char* script =
        "in=$(readlink /proc/$$/fd/0); out=$(readlink /proc/$$/fd/1);"
        " err=$(readlink /proc/$$/fd/2); session=$(cut -d' ' -f6 /proc/$$/stat);"
        " echo \"$in $out $err $((session == $$))\" > \"$1.tmp\"; mv \"$1.tmp\" \"$1\"";
    starter.Start("/bin/sh", {"-c", script, "sh", report}, WindowMode::Hidden);
}

// A desktop session's soft limit of 1,024 is raised to the hard one for the program itself,
// while the programs it starts get 1,024 back (some still use select()).
TEST(PosixProcessStarter, RaisedDescriptorLimitIsNotPassedOn) {
    struct rlimit limit;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    if (limit.rlim_max <= 1024) GTEST_SKIP() << "the hard limit leaves nothing to raise";
    limit.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    RaiseDescriptorLimit();
    struct rlimit raised;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &raised), 0);
    EXPECT_EQ(raised.rlim_cur, limit.rlim_max);

    TempFolder temp;
    std::string report = temp.PathOf("limit");
    PosixProcessStarter starter;
    starter.Start("/bin/sh", {"-c", "ulimit -Sn > \"$1.tmp\"; mv \"$1.tmp\" \"$1\"", "sh", report},
                  WindowMode::Hidden);
    EXPECT_EQ(AwaitFile(report), "1024\n");
}

TEST(PosixProcessStarter, StartsDetachedWithoutTerminalOrZombie) {
    TempFolder temp;
    std::string report = temp.PathOf("report");
    PosixProcessStarter starter;
    StartReporter(starter, report);
    EXPECT_FALSE(HasUnreapedChild());
    EXPECT_EQ(AwaitFile(report), "/dev/null /dev/null /dev/null 1\n");
}

// A program started from a desktop may have its stdio closed: the descriptors the start
// opens then take the numbers 0 to 2, and must still give the child its stdio and report
// a failed exec.
TEST(PosixProcessStarter, ClosedStdioOfOurOwnStillGivesTheChildItsStdio) {
    TempFolder temp;
    std::string report = temp.PathOf("report");
    PosixProcessStarter starter;
    int saved[3];
    for (int fd = 0; fd < 3; ++fd) saved[fd] = fcntl(fd, F_DUPFD_CLOEXEC, 10);
    for (int fd = 0; fd < 3; ++fd) close(fd);
    const std::exception_ptr thrown = ThrownBy([&] {
        StartReporter(starter, report);
        starter.Start(temp.PathOf("missing"), {}, WindowMode::Hidden);
    });
    for (int fd = 0; fd < 3; ++fd) {
        dup2(saved[fd], fd);
        close(saved[fd]);
    }
    EXPECT_PLATFORM_ERROR(Rethrow(thrown), Operation::Start, temp.PathOf("missing"));
    EXPECT_EQ(AwaitFile(report), "/dev/null /dev/null /dev/null 1\n");
    EXPECT_FALSE(HasUnreapedChild());
}

TEST(PosixProcessStarter, ProgramThatCannotRunThrows) {
    TempFolder temp;
    std::string notExecutable = temp.WriteFile("plain.txt", "#!/bin/sh\n");
    chmod(notExecutable.c_str(), 0644);
    struct Case {
        std::string program;
        int error;
    };
    const Case cases[] = {
        {temp.PathOf("missing"), ENOENT},
        {notExecutable, EACCES},
        {"tumblot-no-such-program-on-path", ENOENT},
    };
    PosixProcessStarter starter;
    for (const Case& c : cases) {
        EXPECT_PLATFORM_ERROR_REASON(starter.Start(c.program, {}, WindowMode::Hidden),
                                     Operation::Start, c.program, std::strerror(c.error));
    }
    EXPECT_FALSE(HasUnreapedChild());
}

TEST(PosixProcessStarter, CommandLineSplitsAtBlanksWithQuotesGrouping) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {}},
        {"  \t ", {}},
        {"tool /s", {"tool", "/s"}},
        {"\t tool  a\tb ", {"tool", "a", "b"}},
        {"\"C:\\Program Files\\tool.exe\" /x", {"C:\\Program Files\\tool.exe", "/x"}},
        {"a\"b c\"d", {"ab cd"}},
        {"tool \"\"", {"tool", ""}},
        // nothing is special to a shell
        {"tool $(rm -rf x);|&", {"tool", "$(rm", "-rf", "x);|&"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

TEST(PosixProcessStarter, StartCommandRunsTheSplitCommand) {
    TempFolder temp;
    std::string target = temp.PathOf("with blank");
    PosixProcessStarter starter;
    starter.StartCommand("/bin/cp /proc/self/cmdline \"" + target + "\"", WindowMode::Normal);
    std::string cmdline = AwaitFile(target);
    EXPECT_EQ(cmdline, std::string("/bin/cp\0/proc/self/cmdline\0", 27) + target + '\0');
    EXPECT_PLATFORM_ERROR(starter.StartCommand("   ", WindowMode::Normal), Operation::Start, "   ");
}

TEST(PosixProcessStarter, StartAndWaitGivesTheExitCodeAndTheErrorOutputWhileTheCallerWorks) {
    PosixProcessStarter starter;
    int turns = 0;
    ProcessOutcome outcome = starter.StartAndWait(
        "/bin/sh",
        {"-c",
         "echo \"$(readlink /proc/$$/fd/0) $(readlink /proc/$$/fd/1)\" >&2; sleep 0.2; exit 3"},
        WindowMode::Hidden, [&] { ++turns; });
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_EQ(outcome.errorOutput, "/dev/null /dev/null\n");
    // About every 20 ms of the 200 ms.
    EXPECT_GE(turns, 5);
    EXPECT_FALSE(HasUnreapedChild());
}

TEST(PosixProcessStarter, StartAndWaitKeepsTheStartOfALongErrorOutputAndNeverBlocks) {
    PosixProcessStarter starter;
    ProcessOutcome outcome = starter.StartAndWait(
        "/bin/sh", {"-c", "head -c 1000000 /dev/zero | tr '\\0' x >&2"}, WindowMode::Hidden, [] {});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.errorOutput, std::string(ProcessStarter::kMaxErrorOutput, 'x'));
}

TEST(PosixProcessStarter, StartAndWaitOfAMissingProgramThrowsAndASignalShowsInTheCode) {
    PosixProcessStarter starter;
    EXPECT_PLATFORM_ERROR(
        starter.StartAndWait("/nonexistent/lnkforge", {}, WindowMode::Hidden, [] {}),
        Operation::Start, "/nonexistent/lnkforge");
    ProcessOutcome killed =
        starter.StartAndWait("/bin/sh", {"-c", "kill -9 $$"}, WindowMode::Hidden, [] {});
    EXPECT_EQ(killed.exitCode, 128 + 9);
    EXPECT_FALSE(HasUnreapedChild());
}

// A close of the window during a hanging shortcut maker: the exception from the caller's
// turn ends the wait at once, and the program goes on undisturbed (its standard error
// still read, so writing there neither blocks nor kills it) and is reaped when it ends.
TEST(PosixProcessStarter, AnExceptionWhileWaitingLeavesTheProgramToFinish) {
    TempFolder temp;
    const std::string pidFile = temp.PathOf("pid");
    const std::string done = temp.PathOf("done");
    PosixProcessStarter starter;
    struct StopWaiting {};
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(starter.StartAndWait("/bin/sh",
                                      {"-c",
                                       "echo $$ > \"$1\"; sleep 0.5;"
                                       " head -c 200000 /dev/zero >&2 && echo whole > \"$2\"",
                                       "sh", pidFile, done},
                                      WindowMode::Hidden,
                                      [&] {
                                          if (fs::exists(pidFile) && fs::file_size(pidFile) > 0)
                                              throw StopWaiting{};
                                      }),
                 StopWaiting);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(fs::exists(done));
    EXPECT_EQ(AwaitFile(done), "whole\n");
    const std::string pid = ReadWholeFile(pidFile).substr(0, ReadWholeFile(pidFile).find('\n'));
    // Gone from the process table once reaped: a zombie would keep its entry.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fs::exists("/proc/" + pid) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(fs::exists("/proc/" + pid));
}

}  // namespace
}  // namespace tumblot::test
