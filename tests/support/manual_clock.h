// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

#include "platform/clock.h"

namespace tumblot::test {

// A clock that moves only when a test moves it.
class ManualClock : public Clock {
  public:
    std::chrono::steady_clock::time_point now{};

    std::chrono::steady_clock::time_point Now() override { return now; }
    void Advance(std::chrono::steady_clock::duration step) { now += step; }
};

}  // namespace tumblot::test
