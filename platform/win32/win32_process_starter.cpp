#include "platform/win32/win32_process_starter.h"

#include "platform/win32/win32_api.h"

namespace tumblot {
namespace {

// A command line for CreateProcessW, which may write into it.
void StartProcess(const wchar_t* program, std::wstring commandLine, WindowMode mode,
                  const std::string& reported) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = mode == WindowMode::Hidden ? SW_HIDE : SW_SHOWNORMAL;
    // A console program started hidden gets no console window at all.
    DWORD flags = mode == WindowMode::Hidden ? CREATE_NO_WINDOW : 0;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr,
                        nullptr, &startup, &process)) {
        win32::ThrowLastError(Operation::Start, reported);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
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

}  // namespace tumblot
