// SPDX-License-Identifier: MIT
#include "platform/posix/posix_process_starter.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/descriptor_limit.h"
#include "platform/path_guard.h"
#include "platform/posix/posix_error.h"

namespace tumblot {
namespace {

// Reports errno to the parent through the pipe; only async-signal-safe calls after fork.
[[noreturn]] void FailInChild(int pipeFd) {
    int error = errno;
    while (::write(pipeFd, &error, sizeof error) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

// Runs the program with the given descriptors as its stdin/stdout and stderr; only
// async-signal-safe calls, as after a fork.
[[noreturn]] void ExecuteWithStdio(const char* program, char* const* argv, int devNull,
                                   int errorOutput, int pipeFd) {
    if (::dup2(devNull, STDIN_FILENO) < 0 || ::dup2(devNull, STDOUT_FILENO) < 0 ||
        ::dup2(errorOutput, STDERR_FILENO) < 0)
        FailInChild(pipeFd);
    // The program inherits none of our files; the pipe stays open until the exec.
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    RestoreDescriptorLimitInChild();
    if (std::string_view(program).find('/') != std::string_view::npos)
        ::execv(program, argv);
    else
        ::execvp(program, argv);
    FailInChild(pipeFd);
}

void WaitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

// The errno the child sent, or 0 when the pipe closed without a word (the exec worked).
int ReadChildError(int pipeFd) {
    int error = 0;
    ssize_t n;
    do {
        n = ::read(pipeFd, &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return errno;
    return n == static_cast<ssize_t>(sizeof error) ? error : 0;
}

// A descriptor numbered 3 or above. When our own stdio is closed, /dev/null or the pipe
// would otherwise get 0, 1 or 2, and the child's dup2 onto its stdio would then keep the
// close-on-exec flag (dup2 of a descriptor onto itself) or close the pipe's write end.
int AboveStdio(int fd) {
    if (fd < 0 || fd > STDERR_FILENO) return fd;
    int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    int error = errno;
    ::close(fd);
    errno = error;
    return moved;
}

// The program's argument vector, prepared before a fork: the child only reads it.
class ArgumentVector {
  public:
    // An argument holding a NUL would reach the program cut short there.
    ArgumentVector(const std::string& program, const std::vector<std::string>& arguments) {
        RefuseNulPath(Operation::Start, program);
        for (const std::string& argument : arguments) RefuseNulPath(Operation::Start, argument);
        words_.reserve(arguments.size() + 1);
        words_.push_back(program);
        words_.insert(words_.end(), arguments.begin(), arguments.end());
        for (std::string& word : words_) argv_.push_back(word.data());
        argv_.push_back(nullptr);
    }
    char* const* get() const { return argv_.data(); }

  private:
    std::vector<std::string> words_;
    std::vector<char*> argv_;
};

// The descriptors of a start, all above stdio and close-on-exec: /dev/null, the pipe on
// which the child reports a failed exec and, for a program waited for, the pipe that
// carries its standard error. Throws for the program when one cannot be made.
struct StartDescriptors {
    int devNull = -1;
    int execPipe[2] = {-1, -1};
    int errorPipe[2] = {-1, -1};

    StartDescriptors(const std::string& program, bool withErrorOutput) {
        try {
            devNull = AboveStdio(::open("/dev/null", O_RDWR | O_CLOEXEC));
            if (devNull < 0) throw ErrnoError(Operation::Start, "/dev/null", errno);
            OpenPipe(execPipe, program);
            if (withErrorOutput) OpenPipe(errorPipe, program);
        } catch (const PlatformError&) {
            CloseAll();
            throw;
        }
    }
    ~StartDescriptors() { CloseAll(); }
    StartDescriptors(const StartDescriptors&) = delete;
    StartDescriptors& operator=(const StartDescriptors&) = delete;

    static void Close(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

  private:
    static void OpenPipe(int (&fds)[2], const std::string& program) {
        if (::pipe2(fds, O_CLOEXEC) != 0) throw ErrnoError(Operation::Start, program, errno);
        fds[0] = AboveStdio(fds[0]);
        fds[1] = AboveStdio(fds[1]);
        if (fds[0] < 0 || fds[1] < 0) throw ErrnoError(Operation::Start, program, errno);
    }
    void CloseAll() {
        for (int* fd : {&devNull, &execPipe[0], &execPipe[1], &errorPipe[0], &errorPipe[1]})
            Close(*fd);
    }
};

// Reads what is there of a program's standard error, keeping the first kMaxErrorOutput
// bytes; false once the program has closed it.
bool ReadErrorOutput(int fd, std::string& kept) {
    char block[4096];
    ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0) return errno == EINTR || errno == EAGAIN;
    if (n == 0) return false;
    KeepErrorOutput(kept, std::string_view(block, static_cast<std::size_t>(n)));
    return true;
}

// A program no longer waited for: a thread of its own reads its standard error to the end
// and collects its exit, so it runs undisturbed and leaves no zombie.
void LeaveToFinish(pid_t child, int errorOutput) {
    std::thread([child, errorOutput] {
        char block[4096];
        for (;;) {
            ssize_t n = ::read(errorOutput, block, sizeof block);
            if (n == 0 || (n < 0 && errno != EINTR)) break;
        }
        ::close(errorOutput);
        WaitFor(child);
    }).detach();
}

constexpr int kWaitSlice = ProcessStarter::kWaitSliceMilliseconds;

int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Runs the program as a child with its standard error on the error pipe; its process id
// once it has been executed. Throws, the child reaped, when it could not be.
pid_t StartWaitedChild(const std::string& program, const ArgumentVector& argv,
                       StartDescriptors& fds) {
    pid_t child = ::fork();
    if (child == 0)
        ExecuteWithStdio(program.c_str(), argv.get(), fds.devNull, fds.errorPipe[1],
                         fds.execPipe[1]);
    int forkError = child < 0 ? errno : 0;
    StartDescriptors::Close(fds.execPipe[1]);
    StartDescriptors::Close(fds.errorPipe[1]);
    int error = forkError != 0 ? forkError : ReadChildError(fds.execPipe[0]);
    if (error != 0) {
        if (child > 0) WaitFor(child);
        throw ErrnoError(Operation::Start, program, error);
    }
    return child;
}

// The caller's turn while a program is waited for: once every wait slice, also while the
// program writes without a pause.
class CallerTurns {
  public:
    explicit CallerTurns(const std::function<void()>& whileWaiting)
        : whileWaiting_(whileWaiting), sliceStart_(std::chrono::steady_clock::now()) {}

    void Offer() {
        auto now = std::chrono::steady_clock::now();
        if (now - sliceStart_ < std::chrono::milliseconds(kWaitSlice)) return;
        sliceStart_ = now;
        if (whileWaiting_) whileWaiting_();
    }

  private:
    const std::function<void()>& whileWaiting_;
    std::chrono::steady_clock::time_point sliceStart_;
};

// Reads a program's standard error until the program closes it; its first
// ProcessStarter::kMaxErrorOutput bytes.
std::string DrainErrorOutput(int fd, CallerTurns& turns) {
    std::string kept;
    for (bool open = true; open;) {
        pollfd ready = {fd, POLLIN, 0};
        int n = ::poll(&ready, 1, kWaitSlice);
        if (n > 0) open = ReadErrorOutput(fd, kept);
        if (n < 0 && errno != EINTR) open = false;
        turns.Offer();
    }
    return kept;
}

// Waits for a child's end and collects it; its wait status.
int Reap(pid_t child, CallerTurns& turns) {
    int status = 0;
    for (;;) {
        pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child || (ended < 0 && errno != EINTR)) return status;
        ::usleep(kWaitSlice * 1000);
        turns.Offer();
    }
}

}  // namespace

void PosixProcessStarter::Start(const std::string& program,
                                const std::vector<std::string>& arguments, WindowMode) {
    // Everything the child needs is prepared before the fork.
    ArgumentVector argv(program, arguments);
    StartDescriptors fds(program, false);

    pid_t child = ::fork();
    if (child == 0) {
        pid_t grandchild = ::fork();
        if (grandchild < 0) FailInChild(fds.execPipe[1]);
        if (grandchild > 0) ::_exit(0);
        ::setsid();
        ExecuteWithStdio(program.c_str(), argv.get(), fds.devNull, fds.devNull, fds.execPipe[1]);
    }
    int forkError = child < 0 ? errno : 0;
    StartDescriptors::Close(fds.execPipe[1]);
    if (child > 0) WaitFor(child);
    int error = forkError != 0 ? forkError : ReadChildError(fds.execPipe[0]);
    if (error != 0) throw ErrnoError(Operation::Start, program, error);
}

ProcessOutcome PosixProcessStarter::StartAndWait(const std::string& program,
                                                 const std::vector<std::string>& arguments,
                                                 WindowMode,
                                                 const std::function<void()>& whileWaiting) {
    ArgumentVector argv(program, arguments);
    StartDescriptors fds(program, true);
    pid_t child = StartWaitedChild(program, argv, fds);
    CallerTurns turns(whileWaiting);
    ProcessOutcome outcome;
    try {
        // First until the program closes its standard error, then until it ends.
        outcome.errorOutput = DrainErrorOutput(fds.errorPipe[0], turns);
        outcome.exitCode = ExitCodeOf(Reap(child, turns));
    } catch (...) {
        LeaveToFinish(child, std::exchange(fds.errorPipe[0], -1));
        throw;
    }
    return outcome;
}

void PosixProcessStarter::StartCommand(const std::string& commandLine, WindowMode mode) {
    std::vector<std::string> words = SplitCommandLine(commandLine);
    if (words.empty()) throw PlatformError(Operation::Start, commandLine, "empty command line");
    std::string program = words.front();
    words.erase(words.begin());
    Start(program, words, mode);
}

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : commandLine) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

}  // namespace tumblot
