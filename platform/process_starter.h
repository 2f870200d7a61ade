// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tumblot {

enum class WindowMode {
    Hidden,  // the shortcut maker
    Normal,  // the system-information tool: a normal, activated window
};

// How a program that was waited for ended.
struct ProcessOutcome {
    int exitCode = 0;         // 128 + the signal's number for a program a signal ended (POSIX)
    std::string errorOutput;  // what it wrote to its standard error, at most kMaxErrorOutput bytes
};

// Starts programs as separate processes. On POSIX a child gets no terminal and stdio on
// /dev/null (apart from the standard error of a program waited for), and leaves no zombie
// behind.
class ProcessStarter {
  public:
    // The part of a waited-for program's standard error that is kept; the rest is read
    // and dropped, so a chatty program never blocks on a full pipe.
    static constexpr std::size_t kMaxErrorOutput = 64 * 1024;
    // How often, at most, StartAndWait lets its caller work while the program runs.
    static constexpr int kWaitSliceMilliseconds = 20;

    virtual ~ProcessStarter() = default;
    // Starts a program and does not wait for it. Throws PlatformError (Operation::Start)
    // when the program cannot be started.
    virtual void Start(const std::string& program, const std::vector<std::string>& arguments,
                       WindowMode mode) = 0;
    // Starts a command line as the shell would split it (the registry's tool command).
    virtual void StartCommand(const std::string& commandLine, WindowMode mode) = 0;
    // Starts a program and waits for it to end, calling whileWaiting about every
    // kWaitSliceMilliseconds meanwhile (so a window stays live), and gives its exit code
    // and standard error. Throws PlatformError (Operation::Start) when it cannot be started.
    // An exception from whileWaiting ends the wait and is passed on: the program is left
    // to finish on its own, its standard error still read (so it never blocks on it or
    // dies of a broken pipe), and it leaves no zombie behind.
    virtual ProcessOutcome StartAndWait(const std::string& program,
                                        const std::vector<std::string>& arguments, WindowMode mode,
                                        const std::function<void()>& whileWaiting) = 0;
};

// Adds what a waited-for program wrote next to its standard error to what is kept of it,
// as far as kMaxErrorOutput bytes allow; the rest is dropped.
inline void KeepErrorOutput(std::string& kept, std::string_view more) {
    if (kept.size() < ProcessStarter::kMaxErrorOutput)
        kept.append(more.substr(0, ProcessStarter::kMaxErrorOutput - kept.size()));
}

}  // namespace tumblot
