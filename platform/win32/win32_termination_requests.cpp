// SPDX-License-Identifier: MIT
#include "platform/termination_requests.h"

namespace tumblot {

// Windows asks a program to end through its windows (WM_CLOSE, WM_ENDSESSION), which the
// toolkit turns into close events itself.
int WatchTerminationRequests() { return -1; }

void TakeTerminationRequests() {}

}  // namespace tumblot
