#include "platform/posix/posix_process_starter.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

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

[[noreturn]] void ExecuteDetached(const char* program, char* const* argv, int devNull, int pipeFd) {
    ::setsid();
    if (::dup2(devNull, STDIN_FILENO) < 0 || ::dup2(devNull, STDOUT_FILENO) < 0 ||
        ::dup2(devNull, STDERR_FILENO) < 0)
        FailInChild(pipeFd);
    // The program inherits none of our files; the pipe stays open until the exec.
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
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

}  // namespace

void PosixProcessStarter::Start(const std::string& program,
                                const std::vector<std::string>& arguments, WindowMode) {
    // Everything the child needs is prepared before the fork.
    std::vector<std::string> words;
    words.reserve(arguments.size() + 1);
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int devNull = AboveStdio(::open("/dev/null", O_RDWR | O_CLOEXEC));
    if (devNull < 0) throw ErrnoError(Operation::Start, "/dev/null", errno);
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        int error = errno;
        ::close(devNull);
        throw ErrnoError(Operation::Start, program, error);
    }
    pipeFds[0] = AboveStdio(pipeFds[0]);
    pipeFds[1] = AboveStdio(pipeFds[1]);
    if (pipeFds[0] < 0 || pipeFds[1] < 0) {
        int error = errno;
        for (int fd : {devNull, pipeFds[0], pipeFds[1]})
            if (fd >= 0) ::close(fd);
        throw ErrnoError(Operation::Start, program, error);
    }

    pid_t child = ::fork();
    if (child == 0) {
        pid_t grandchild = ::fork();
        if (grandchild < 0) FailInChild(pipeFds[1]);
        if (grandchild > 0) ::_exit(0);
        ExecuteDetached(program.c_str(), argv.data(), devNull, pipeFds[1]);
    }
    int forkError = child < 0 ? errno : 0;
    ::close(pipeFds[1]);
    ::close(devNull);
    if (child > 0) WaitFor(child);
    int error = forkError != 0 ? forkError : ReadChildError(pipeFds[0]);
    ::close(pipeFds[0]);
    if (error != 0) throw ErrnoError(Operation::Start, program, error);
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
