// SPDX-License-Identifier: MIT
#include "platform/clock.h"

namespace tumblot {

// The performance counter: Windows' coarse tick advances only every 10 to 16 ms, too
// seldom for intervals of 40.
std::chrono::steady_clock::time_point MonotonicNow() { return std::chrono::steady_clock::now(); }

}  // namespace tumblot
