#pragma once

#include <string>
#include <vector>

namespace tumblot {

enum class WindowMode {
    Hidden,  // the shortcut maker
    Normal,  // the system-information tool: a normal, activated window
};

// Starts a program as a separate process and does not wait for it. On POSIX the child
// gets no terminal and stdio on /dev/null, and leaves no zombie behind.
class ProcessStarter {
  public:
    virtual ~ProcessStarter() = default;
    // Throws PlatformError (Operation::Start) when the program cannot be started.
    virtual void Start(const std::string& program, const std::vector<std::string>& arguments,
                       WindowMode mode) = 0;
    // Starts a command line as the shell would split it (the registry's tool command).
    virtual void StartCommand(const std::string& commandLine, WindowMode mode) = 0;
};

}  // namespace tumblot
