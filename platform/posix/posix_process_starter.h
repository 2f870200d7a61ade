#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/process_starter.h"

namespace tumblot {

// Starts programs detached: the program runs as a grandchild in a session of its own,
// with stdio on /dev/null, so it has no terminal and leaves no zombie behind; Start
// returns once the program has been executed, and throws when it could not be.
class PosixProcessStarter : public ProcessStarter {
  public:
    void Start(const std::string& program, const std::vector<std::string>& arguments,
               WindowMode mode) override;
    void StartCommand(const std::string& commandLine, WindowMode mode) override;
};

// Splits a command line into words at blanks and tabs; double quotes group blanks into a
// word and are removed. No other character is special: nothing goes through a shell.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

}  // namespace tumblot
