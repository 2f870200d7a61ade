// SPDX-License-Identifier: MIT
#include "platform/clock_random_generator.h"

#include <chrono>

namespace tumblot {

// Seeds the engine during construction, so NextValue starts from a clock-based sequence without a
// separate SeedFromClock call.
ClockRandomGenerator::ClockRandomGenerator() { SeedFromClock(); }

void ClockRandomGenerator::SeedFromClock() {
    auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seed);
}

float ClockRandomGenerator::NextValue() {
    constexpr float kTwoTo24 = 16777216.0f;
    // Dropping 8 of 32 bits leaves at most 16777215, one below the divisor.
    return static_cast<float>(engine_() >> 8) / kTwoTo24;
}

}  // namespace tumblot
