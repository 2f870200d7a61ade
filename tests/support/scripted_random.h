// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>

#include "platform/random_generator.h"

namespace tumblot::test {

// A generator that answers queued values first, then a fixed pseudo-random sequence (the
// same in every test run), each built as (24 bits) / 2^24 like the real one.
class ScriptedRandom : public RandomGenerator {
  public:
    std::deque<float> values;
    int seeds = 0;

    std::uint64_t SeedFromClock() override { return static_cast<std::uint64_t>(++seeds); }

    float NextValue() override {
        if (!values.empty()) {
            float value = values.front();
            values.pop_front();
            return value;
        }
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

    // The value that draws candidate r of n: the middle of r's interval.
    static float ValueFor(int r, int n) {
        return static_cast<float>((static_cast<double>(r) - 0.5) / static_cast<double>(n));
    }

  private:
    std::uint32_t state_ = 12345u;
};

}  // namespace tumblot::test
