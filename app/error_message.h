// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/platform_error.h"

namespace tumblot {

// The reason of a failed platform operation as the user reads it: the system's own text,
// or the program's where the failure is one the system has no words for.
std::string ReasonText(const PlatformError& error);

// The text of the error box for a failed platform operation: a sentence saying what failed, then
// the path, then the system's reason, each on its own line (a line is left out when its part is
// empty).
std::string ErrorMessage(const PlatformError& error);

}  // namespace tumblot
