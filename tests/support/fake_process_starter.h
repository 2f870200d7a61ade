// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform_error.h"
#include "platform/process_starter.h"

namespace tumblot::test {

// Records every start instead of starting anything. A non-empty failReason makes every
// start fail as a missing program would. A program waited for "runs" by calling onRun,
// then whileWaiting waitSlices times, and ends with outcome.
class FakeProcessStarter : public ProcessStarter {
  public:
    struct Started {
        std::string program;  // the program, or the whole command line for StartCommand
        std::vector<std::string> arguments;
        WindowMode mode = WindowMode::Hidden;
        bool waited = false;
    };

    std::vector<Started> started;
    std::string failReason;
    ProcessOutcome outcome;
    int waitSlices = 0;
    std::function<void()> onRun;

    void Start(const std::string& program, const std::vector<std::string>& arguments,
               WindowMode mode) override {
        if (!failReason.empty()) throw PlatformError(Operation::Start, program, failReason);
        started.push_back({program, arguments, mode, false});
    }

    void StartCommand(const std::string& commandLine, WindowMode mode) override {
        if (!failReason.empty()) throw PlatformError(Operation::Start, commandLine, failReason);
        started.push_back({commandLine, {}, mode, false});
    }

    ProcessOutcome StartAndWait(const std::string& program,
                                const std::vector<std::string>& arguments, WindowMode mode,
                                const std::function<void()>& whileWaiting) override {
        if (!failReason.empty()) throw PlatformError(Operation::Start, program, failReason);
        started.push_back({program, arguments, mode, true});
        if (onRun) onRun();
        for (int i = 0; i < waitSlices; ++i) whileWaiting();
        return outcome;
    }
};

}  // namespace tumblot::test
