// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "platform/platform_error.h"

namespace tumblot {

// Whether a text holds a byte no path can hold: a NUL, at which every system call stops
// reading its path.
inline bool HoldsNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// Every native operation that hands a path to the system refuses one holding a NUL
// first: the call would act on the path cut short there (a file "/t" at the root for
// "/t" NUL "zz").
inline void RefuseNulPath(Operation operation, const std::string& path) {
    if (HoldsNul(path))
        throw PlatformError(operation, path, "the path holds a NUL byte", Failure::NulInPath);
}

}  // namespace tumblot
