#pragma once

#include <string>
#include <vector>

#include "platform/platform_error.h"
#include "platform/process_starter.h"

namespace tumblot::test {

// Records every start instead of starting anything. A non-empty failReason makes every
// start fail as a missing program would.
class FakeProcessStarter : public ProcessStarter {
  public:
    struct Started {
        std::string program;  // the program, or the whole command line for StartCommand
        std::vector<std::string> arguments;
        WindowMode mode = WindowMode::Hidden;
    };

    std::vector<Started> started;
    std::string failReason;

    void Start(const std::string& program, const std::vector<std::string>& arguments,
               WindowMode mode) override {
        if (!failReason.empty()) throw PlatformError(Operation::Start, program, failReason);
        started.push_back({program, arguments, mode});
    }

    void StartCommand(const std::string& commandLine, WindowMode mode) override {
        if (!failReason.empty()) throw PlatformError(Operation::Start, commandLine, failReason);
        started.push_back({commandLine, {}, mode});
    }
};

}  // namespace tumblot::test
