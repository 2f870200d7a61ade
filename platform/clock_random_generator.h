// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>

#include "platform/random_generator.h"

namespace tumblot {

// Mersenne Twister seeded from the clock; each value is 24 random bits over 2^24, which a
// float holds exactly, so a value is never rounded up to 1.0.
class ClockRandomGenerator : public RandomGenerator {
  public:
    ClockRandomGenerator();
    std::uint64_t SeedFromClock() override;
    void Seed(std::uint64_t seed) override;
    float NextValue() override;

  private:
    std::mt19937 engine_;
};

}  // namespace tumblot
