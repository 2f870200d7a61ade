// SPDX-License-Identifier: MIT
#pragma once

#include "cli/draw_request.h"
#include "platform/native_services.h"

namespace tumblot {

// Makes the draw a command line asks for through the start button's run, on a window
// without a window, and answers its exit status. Reads and writes no settings file.
int RunFromCommandLine(const DrawRequest& request, NativeServices& native);

}  // namespace tumblot
