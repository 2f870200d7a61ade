// SPDX-License-Identifier: MIT
#include "platform/clock.h"

namespace tumblot {
namespace {

// The performance counter: Windows' coarse tick advances only every 10 to 16 ms, too
// seldom for intervals of 40.
class MonotonicClock : public Clock {
  public:
    std::chrono::steady_clock::time_point Now() override {
        return std::chrono::steady_clock::now();
    }
};

}  // namespace

Clock& SteadyClock() {
    static MonotonicClock clock;
    return clock;
}

}  // namespace tumblot
