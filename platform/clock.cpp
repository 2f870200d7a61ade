// SPDX-License-Identifier: MIT
#include "platform/clock.h"

namespace tumblot {
namespace {

class MonotonicClock : public Clock {
  public:
    std::chrono::steady_clock::time_point Now() override { return MonotonicNow(); }
};

}  // namespace

Clock& SteadyClock() {
    // Built on the first call and shared by every later one, so the returned reference stays valid
    // between calls.
    static MonotonicClock clock;
    return clock;
}

}  // namespace tumblot
