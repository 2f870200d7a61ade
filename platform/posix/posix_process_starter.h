// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/process_starter.h"

namespace tumblot {

// Start runs a program detached: as a grandchild in a session of its own, with stdio on
// /dev/null, so it has no terminal and leaves no zombie behind; it returns once the
// program has been executed, and throws when it could not be. StartAndWait runs it as a
// child with stdin and stdout on /dev/null and its standard error on a pipe, and reaps it.
class PosixProcessStarter : public ProcessStarter {
  public:
    void Start(const std::string& program, const std::vector<std::string>& arguments,
               WindowMode mode) override;
    void StartCommand(const std::string& commandLine, WindowMode mode) override;
    ProcessOutcome StartAndWait(const std::string& program,
                                const std::vector<std::string>& arguments, WindowMode mode,
                                const std::function<void()>& whileWaiting) override;
};

// Splits a command line into words at blanks and tabs; double quotes group blanks into a
// word and are removed. No other character is special: nothing goes through a shell.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

}  // namespace tumblot
