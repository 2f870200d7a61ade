// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/random_generator.h"

namespace tumblot::test {

// The values of another generator, each draw first calling tick: a test moves its clocks
// there, so that the run processes the window's events before every later draw.
class TickingRandom : public RandomGenerator {
  public:
    TickingRandom(RandomGenerator& values, std::function<void()> tick)
        : values_(values), tick_(std::move(tick)) {}
    std::uint64_t SeedFromClock() override { return values_.SeedFromClock(); }
    float NextValue() override {
        tick_();
        return values_.NextValue();
    }

  private:
    RandomGenerator& values_;
    std::function<void()> tick_;
};

}  // namespace tumblot::test
