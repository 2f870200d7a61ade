#include "platform/win32/win32_random_generator.h"

#include "platform/win32/win32_api.h"

namespace tumblot {

Win32RandomGenerator::Win32RandomGenerator() { SeedFromClock(); }

// The performance counter changes far faster than the system clock, so two runs started
// in the same tick still draw differently.
void Win32RandomGenerator::SeedFromClock() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    std::seed_seq seed{static_cast<std::uint32_t>(counter.LowPart),
                       static_cast<std::uint32_t>(counter.HighPart),
                       static_cast<std::uint32_t>(now.dwLowDateTime),
                       static_cast<std::uint32_t>(now.dwHighDateTime)};
    engine_.seed(seed);
}

// 24 random bits over 2^24: exact in a float, so never 1.0.
float Win32RandomGenerator::NextValue() { return static_cast<float>(engine_() >> 8) / 16777216.0f; }

}  // namespace tumblot
