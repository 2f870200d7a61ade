#pragma once

#include <cstdint>
#include <random>

#include "platform/random_generator.h"

namespace tumblot {

// Mersenne Twister seeded from the clock, ready seeded when made.
class Win32RandomGenerator : public RandomGenerator {
  public:
    Win32RandomGenerator();
    void SeedFromClock() override;
    float NextValue() override;

  private:
    std::mt19937 engine_;
};

}  // namespace tumblot
