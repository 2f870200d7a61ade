// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "platform/platform_error.h"

namespace tumblot {

// Whether a text holds a byte no path can hold: a NUL, at which every system call stops
// reading its path.
inline bool HoldsNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// The text with each NUL shown as the sign for it (U+2400), so a message that quotes a
// damaged path shows where the NUL stands instead of ending there.
inline std::string WithNulShown(std::string_view text) {
    std::string shown;
    for (char c : text)
        shown += c == '\0' ? std::string_view("\xe2\x90\x80") : std::string_view(&c, 1);
    return shown;
}

// Every native operation that hands a path to the system refuses one holding a NUL
// first: the call would act on the path cut short there (a file "/t" at the root for
// "/t" NUL "zz").
inline void RefuseNulPath(Operation operation, const std::string& path) {
    if (HoldsNul(path))
        throw PlatformError(operation, path, "the path holds a NUL byte", Failure::NulInPath);
}

}  // namespace tumblot
