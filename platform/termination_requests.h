// SPDX-License-Identifier: MIT
#pragma once

namespace tumblot {

// The system's requests that the program end (SIGTERM, SIGINT and SIGHUP on POSIX: a
// logout, kill, Ctrl+C in the terminal), so that the window closes as if the user had
// closed it and keeps its settings.
//
// Starts listening and returns a descriptor that becomes readable on each request, or -1
// where the system asks through window messages, which the toolkit handles (Windows).
int WatchTerminationRequests();
// Reads the pending requests off the descriptor, so that it waits for the next one.
void TakeTerminationRequests();

}  // namespace tumblot
