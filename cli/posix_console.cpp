// SPDX-License-Identifier: MIT
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "cli/console.h"
#include "cli/draw_request.h"
#include "platform/clock.h"
#include "platform/termination_requests.h"

namespace tumblot {
namespace {

int g_requests = -1;

// The window's program, beside this one.
std::string WindowProgram() {
    std::vector<char> buffer(4096);
    ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    std::string self = n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : "";
    std::size_t slash = self.rfind('/');
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) +
           "/tumblot-window";
}

}  // namespace

std::vector<std::string> CommandLineArguments(int argc, char* argv[]) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

void PrepareConsole() { g_requests = WatchTerminationRequests(); }

bool EndRequested() {
    if (g_requests < 0) return false;
    // Asked after every taken file: the request's pipe is looked at once a millisecond at
    // most (once a tick of the coarse clock), which a clock read without a system call
    // tells, so a draw of many small files does not pay a poll for each.
    static std::chrono::steady_clock::time_point lastLook;
    const auto now = SteadyClock().Now();
    if (now - lastLook < std::chrono::milliseconds(1)) return false;
    lastLook = now;
    pollfd request{g_requests, POLLIN, 0};
    if (::poll(&request, 1, 0) <= 0 || (request.revents & POLLIN) == 0) return false;
    TakeTerminationRequests();
    return true;
}

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

std::string AbsolutePath(const std::string& path) {
    return std::filesystem::absolute(std::filesystem::path(path)).lexically_normal().string();
}

std::string CurrentFolder() { return std::filesystem::current_path().string(); }

// The window opens as the program it always was, in this process.
int OpenWindow(char* argv[]) {
    const std::string program = WindowProgram();
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "tumblot: %s: %s\n", program.c_str(), std::strerror(errno));
    return kExitFailed;
}

}  // namespace tumblot
