// SPDX-License-Identifier: MIT
#include "platform/clock_random_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace tumblot::test {
namespace {

// Draws 100,000 values after one clock seeding and checks range and grid. Scaling by 2 to the 24th
// is exact in float, and chance alone repeats about 300 values, so 99,000 distinct leaves room.
TEST(ClockRandomGenerator, ValuesAreWholeMultiplesOfTwoToTheMinus24BelowOne) {
    ClockRandomGenerator random;
    random.SeedFromClock();
    std::set<float> seen;
    for (int i = 0; i < 100000; ++i) {
        float u = random.NextValue();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        float scaled = u * 16777216.0f;
        ASSERT_EQ(scaled, std::floor(scaled)) << u;
        seen.insert(u);
    }
    EXPECT_GT(seen.size(), 99000u);
}

}  // namespace
}  // namespace tumblot::test
