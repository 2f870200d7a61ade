// SPDX-License-Identifier: MIT
#include "platform/clock_random_generator.h"

#include <chrono>

namespace tumblot {

// Seeds the engine during construction, so NextValue starts from a clock-based sequence without a
// separate SeedFromClock call.
ClockRandomGenerator::ClockRandomGenerator() { SeedFromClock(); }

std::uint64_t ClockRandomGenerator::SeedFromClock() {
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    Seed(ticks);
    return ticks;
}

// Both halves of the seed take part, so seeds that differ only above 2^32 differ too.
void ClockRandomGenerator::Seed(std::uint64_t seed) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed),
                           static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
}

float ClockRandomGenerator::NextValue() {
    constexpr float kTwoTo24 = 16777216.0f;
    // Dropping 8 of 32 bits leaves at most 16777215, one below the divisor.
    return static_cast<float>(engine_() >> 8) / kTwoTo24;
}

}  // namespace tumblot
