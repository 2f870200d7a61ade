// SPDX-License-Identifier: MIT
#include "platform/win32/win32_process_starter.h"

#include "platform/win32/win32_api.h"

#include <algorithm>
#include <utility>

namespace tumblot {
namespace {

STARTUPINFOW StartupFor(WindowMode mode) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = mode == WindowMode::Hidden ? SW_HIDE : SW_SHOWNORMAL;
    return startup;
}

// A console program started hidden gets no console window at all.
DWORD CreationFlagsFor(WindowMode mode) {
    return mode == WindowMode::Hidden ? CREATE_NO_WINDOW : 0;
}

// Starts a process; its handles are the caller's to close. The command line is a copy,
// as CreateProcessW may write into it.
PROCESS_INFORMATION CreateProcessOrThrow(const wchar_t* program, std::wstring commandLine,
                                         WindowMode mode, STARTUPINFOW& startup,
                                         BOOL inheritHandles, const std::string& reported) {
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, inheritHandles,
                        CreationFlagsFor(mode), nullptr, nullptr, &startup, &process)) {
        win32::ThrowLastError(Operation::Start, reported);
    }
    return process;
}

void StartProcess(const wchar_t* program, std::wstring commandLine, WindowMode mode,
                  const std::string& reported) {
    STARTUPINFOW startup = StartupFor(mode);
    PROCESS_INFORMATION process =
        CreateProcessOrThrow(program, std::move(commandLine), mode, startup, FALSE, reported);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

class Handle {
  public:
    explicit Handle(HANDLE handle = nullptr) : handle_(handle) {}
    ~Handle() { Reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    HANDLE* out() { return &handle_; }
    void Reset() {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
        handle_ = nullptr;
    }

  private:
    HANDLE handle_;
};

// Moves what the pipe holds into kept (up to kMaxErrorOutput bytes, the rest dropped)
// without blocking.
void DrainPipe(HANDLE pipe, std::string& kept) {
    char block[4096];
    DWORD available = 0;
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
        DWORD read = 0;
        if (!ReadFile(pipe, block, std::min<DWORD>(available, sizeof block), &read, nullptr) ||
            read == 0)
            return;
        KeepErrorOutput(kept, std::string_view(block, read));
    }
}

}  // namespace

std::string QuoteArgument(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote itself escaped.
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    quoted += '"';
    return quoted;
}

std::string CommandLineOf(const std::string& program, const std::vector<std::string>& arguments) {
    std::string commandLine = QuoteArgument(program);
    for (const std::string& argument : arguments) {
        commandLine += ' ';
        commandLine += QuoteArgument(argument);
    }
    return commandLine;
}

void Win32ProcessStarter::Start(const std::string& program,
                                const std::vector<std::string>& arguments, WindowMode mode) {
    // Naming the program apart from the command line keeps CreateProcessW from guessing
    // where a path with blanks ends.
    std::wstring wideProgram = win32::Widen(program);
    StartProcess(wideProgram.c_str(), win32::Widen(CommandLineOf(program, arguments)), mode,
                 program);
}

void Win32ProcessStarter::StartCommand(const std::string& commandLine, WindowMode mode) {
    StartProcess(nullptr, win32::Widen(commandLine), mode, commandLine);
}

ProcessOutcome Win32ProcessStarter::StartAndWait(const std::string& program,
                                                 const std::vector<std::string>& arguments,
                                                 WindowMode mode,
                                                 const std::function<void()>& whileWaiting) {
    // Only the write end of the pipe and NUL are inherited, as the child's stdio.
    SECURITY_ATTRIBUTES inherited = {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Handle readEnd, writeEnd;
    if (!CreatePipe(readEnd.out(), writeEnd.out(), &inherited, 0))
        win32::ThrowLastError(Operation::Start, program);
    SetHandleInformation(readEnd.get(), HANDLE_FLAG_INHERIT, 0);
    Handle nul(CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           &inherited, OPEN_EXISTING, 0, nullptr));
    if (nul.get() == INVALID_HANDLE_VALUE) win32::ThrowLastError(Operation::Start, "NUL");

    STARTUPINFOW startup = StartupFor(mode);
    startup.dwFlags |= STARTF_USESTDHANDLES;
    startup.hStdInput = nul.get();
    startup.hStdOutput = nul.get();
    startup.hStdError = writeEnd.get();
    std::wstring wideProgram = win32::Widen(program);
    PROCESS_INFORMATION process =
        CreateProcessOrThrow(wideProgram.c_str(), win32::Widen(CommandLineOf(program, arguments)),
                             mode, startup, TRUE, program);
    Handle child(process.hProcess);
    CloseHandle(process.hThread);
    // Our copy of the write end goes, so only the child holds it.
    writeEnd.Reset();
    nul.Reset();

    ProcessOutcome outcome;
    while (WaitForSingleObject(child.get(), kWaitSliceMilliseconds) == WAIT_TIMEOUT) {
        DrainPipe(readEnd.get(), outcome.errorOutput);
        if (whileWaiting) whileWaiting();
    }
    DrainPipe(readEnd.get(), outcome.errorOutput);
    DWORD exitCode = 0;
    GetExitCodeProcess(child.get(), &exitCode);
    outcome.exitCode = static_cast<int>(exitCode);
    return outcome;
}

}  // namespace tumblot
