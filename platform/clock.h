// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

namespace tumblot {

// The time the run measures its event processing against. Tests set it by hand.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::chrono::steady_clock::time_point Now() = 0;
};

// The machine's monotonic clock.
Clock& SteadyClock();

// Its reading, as cheap as the system reads it at a resolution of a few milliseconds.
std::chrono::steady_clock::time_point MonotonicNow();

}  // namespace tumblot
