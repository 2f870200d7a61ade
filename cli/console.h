// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tumblot {

// The console a command-line run works in, one source file for each system.

// The arguments after the program's name, as bytes: on POSIX as the shell passed them, on
// Windows the UTF-8 of the command line's UTF-16, so a Japanese path arrives whole.
std::vector<std::string> CommandLineArguments(int argc, char* argv[]);

// Prepares the console for a run: starts listening for the requests to end (SIGINT,
// SIGTERM and SIGHUP; Ctrl+C and Ctrl+Break and the console's closing on Windows) and,
// on Windows, makes the console show the program's UTF-8 output.
void PrepareConsole();
// Whether the program was asked to end since the last call; each request is told once.
bool EndRequested();

bool StandardErrorIsTerminal();
bool StandardOutputIsTerminal();

// A path made absolute against the current folder, "." and ".." taken out as written, and
// the current folder itself; paths are UTF-8 on Windows, bytes on POSIX. Throw
// std::filesystem::filesystem_error when the current folder is gone.
std::string AbsolutePath(const std::string& path);
std::string CurrentFolder();

// Without arguments of its own: on POSIX the process becomes the window's program beside
// this one, with the same arguments; answers the exit status where that failed, or where
// the system has a program of its own for the window (Windows), the usage error's.
int OpenWindow(char* argv[]);

}  // namespace tumblot
