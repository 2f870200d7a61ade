// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace tumblot {

// Pseudo-random single-precision values u with 0 <= u < 1.
class RandomGenerator {
  public:
    virtual ~RandomGenerator() = default;
    // Seeds from the clock, and returns the seed taken: Seed with it gives the same values
    // again, so a draw from the clock can be told and repeated.
    virtual std::uint64_t SeedFromClock() = 0;
    // Seeds with a given number, so that the same seed gives the same values again. A
    // generator that cannot be seeded so keeps this default and seeds from the clock.
    virtual void Seed(std::uint64_t /*seed*/) { SeedFromClock(); }
    // The next value, built exactly as (24 random bits) / 2^24, so it is never 1.0.
    virtual float NextValue() = 0;
};

}  // namespace tumblot
