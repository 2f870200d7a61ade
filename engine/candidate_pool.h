// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/random_generator.h"

namespace tumblot {

// A whole number below bound (1 <= bound <= 2^24), each exactly equally likely: 24 random
// bits of the generator, a draw whose bits fall into the incomplete last span being made
// again (on average fewer than two draws).
std::uint32_t UniformBelow(RandomGenerator& random, std::uint32_t bound);

// The candidates a draw takes from, by their numbers, grouped by folder in the order they
// were added. Take removes and returns one: with each file the same chance, any of the
// remaining candidates equally likely; with each folder the same chance, any folder that
// still holds one equally likely, then any of its remaining candidates. Exactly uniform
// at both steps and never drawing a number twice, so a draw costs the same however few
// remain. 4 bytes a candidate.
class CandidatePool {
  public:
    explicit CandidatePool(bool perFolder) : perFolder_(perFolder) {}

    // Adds candidate number; inNewFolder when its folder is not that of the one added before.
    void Add(std::int32_t number, bool inNewFolder);
    bool Empty() const { return size_ == 0; }
    std::int64_t Size() const { return size_; }
    std::optional<std::int32_t> Take(RandomGenerator& random);

  private:
    bool perFolder_;
    std::vector<std::vector<std::int32_t>> folders_;
    std::int64_t size_ = 0;
};

}  // namespace tumblot
