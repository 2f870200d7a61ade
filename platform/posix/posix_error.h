// SPDX-License-Identifier: MIT
#pragma once

#include <cstring>
#include <string>

#include "platform/platform_error.h"

namespace tumblot {

// The PlatformError for a failed system call, with the system's text for errno.
inline PlatformError ErrnoError(Operation operation, const std::string& path, int error) {
    return PlatformError(operation, path, std::strerror(error));
}

}  // namespace tumblot
