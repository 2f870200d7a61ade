// SPDX-License-Identifier: MIT
#pragma once

namespace tumblot {

// Pseudo-random single-precision values u with 0 <= u < 1.
class RandomGenerator {
  public:
    virtual ~RandomGenerator() = default;
    // Seeds from the clock.
    virtual void SeedFromClock() = 0;
    // The next value, built exactly as (24 random bits) / 2^24, so it is never 1.0.
    virtual float NextValue() = 0;
};

}  // namespace tumblot
