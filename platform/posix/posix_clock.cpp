// SPDX-License-Identifier: MIT
#include <time.h>

#include "platform/clock.h"

namespace tumblot {

// The run reads the clock several times for each taken file only to tell whether 40 ms
// have passed. Where the system offers it, the coarse monotonic clock (the kernel's tick,
// a few milliseconds) answers that for a fifth of a precise reading's cost; it counts from
// the same origin as the precise one.
std::chrono::steady_clock::time_point MonotonicNow() {
#ifdef CLOCK_MONOTONIC_COARSE
    timespec now{};
    if (::clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0)
        return std::chrono::steady_clock::time_point(std::chrono::seconds(now.tv_sec) +
                                                     std::chrono::nanoseconds(now.tv_nsec));
#endif
    return std::chrono::steady_clock::now();
}

}  // namespace tumblot
