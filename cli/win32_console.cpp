// SPDX-License-Identifier: MIT
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <QString>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/draw_request.h"

namespace tumblot {
namespace {

std::atomic<bool> g_endRequested{false};
UINT g_outputCodePage = 0;

// Called on a thread of its own: the run sees the request at its next pass of events and
// ends as a close of the window ends it. The console's closing and the logoff give the
// program a few seconds, enough for the current file.
BOOL WINAPI TakeControlEvent(DWORD /*event*/) {
    g_endRequested = true;
    return TRUE;
}

// std::filesystem reads a narrow path in the ANSI code page; the program's are UTF-8.
std::string Utf8Of(const std::filesystem::path& path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

void RestoreCodePage() {
    if (g_outputCodePage != 0) ::SetConsoleOutputCP(g_outputCodePage);
}

}  // namespace

std::vector<std::string> CommandLineArguments(int /*argc*/, char* /*argv*/[]) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i)
        arguments.push_back(QString::fromWCharArray(wide[i]).toStdString());
    ::LocalFree(wide);
    return arguments;
}

void PrepareConsole() {
    ::SetConsoleCtrlHandler(TakeControlEvent, TRUE);
    g_outputCodePage = ::GetConsoleOutputCP();
    if (g_outputCodePage != 0 && ::SetConsoleOutputCP(CP_UTF8)) std::atexit(RestoreCodePage);
}

bool EndRequested() { return g_endRequested.exchange(false); }

bool StandardErrorIsTerminal() { return ::_isatty(::_fileno(stderr)) != 0; }

bool StandardOutputIsTerminal() { return ::_isatty(::_fileno(stdout)) != 0; }

std::string AbsolutePath(const std::string& path) {
    std::filesystem::path given(std::u8string(path.begin(), path.end()));
    return Utf8Of(std::filesystem::absolute(given).lexically_normal());
}

std::string CurrentFolder() { return Utf8Of(std::filesystem::current_path()); }

// tumblot.exe is the window; this console program only draws.
int OpenWindow(char* /*argv*/[]) {
    std::fputs(UsageText().c_str(), stderr);
    return kExitUsage;
}

}  // namespace tumblot
