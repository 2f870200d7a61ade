// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/process_starter.h"

namespace tumblot {

// Starts programs with CreateProcessW. Start and StartCommand are detached: the handles
// are closed at once and nothing waits for the process. StartAndWait gives the program NUL
// as stdin and stdout and a pipe as its standard error, and waits for it.
class Win32ProcessStarter : public ProcessStarter {
  public:
    void Start(const std::string& program, const std::vector<std::string>& arguments,
               WindowMode mode) override;
    void StartCommand(const std::string& commandLine, WindowMode mode) override;
    ProcessOutcome StartAndWait(const std::string& program,
                                const std::vector<std::string>& arguments, WindowMode mode,
                                const std::function<void()>& whileWaiting) override;
};

// One argument as the C runtime's command-line parser reads it back whole: quoted when it
// is empty or holds a blank, a tab or a quote; backslashes doubled only where they come
// before a quote (the closing one included), so "D:\lists\" arrives as D:\lists\.
std::string QuoteArgument(const std::string& argument);

// The program followed by its arguments, each quoted.
std::string CommandLineOf(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace tumblot
