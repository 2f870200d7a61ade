// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/platform_error.h"

namespace tumblot {

// The text of the error box for a failed platform operation: a sentence saying what failed, then
// the path, then the system's reason, each on its own line (a line is left out when its part is
// empty).
std::string ErrorMessage(const PlatformError& error);

// The operation's name as the code spells it ("ReadAttributes"), for test output and logs.
const char* OperationName(Operation operation);

}  // namespace tumblot
