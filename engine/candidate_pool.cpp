// SPDX-License-Identifier: MIT
#include "engine/candidate_pool.h"

#include <cmath>
#include <utility>

namespace tumblot {
namespace {

constexpr std::uint32_t kValueSpan = 1U << 24;

// Removes element i by moving the last one into its place: order does not matter to a
// uniform draw.
template <typename T>
T TakeAt(std::vector<T>& items, std::size_t i) {
    T taken = std::move(items[i]);
    items[i] = std::move(items.back());
    items.pop_back();
    return taken;
}

}  // namespace

std::uint32_t UniformBelow(RandomGenerator& random, std::uint32_t bound) {
    if (bound <= 1) return 0;
    const std::uint32_t complete = kValueSpan - kValueSpan % bound;
    for (;;) {
        const auto bits = static_cast<std::uint32_t>(std::ldexp(random.NextValue(), 24));
        if (bits < complete) return bits % bound;
    }
}

void CandidatePool::Add(std::int32_t number, bool inNewFolder) {
    if (folders_.empty() || (perFolder_ && inNewFolder)) folders_.emplace_back();
    folders_.back().push_back(number);
    ++size_;
}

std::optional<std::int32_t> CandidatePool::Take(RandomGenerator& random) {
    if (size_ == 0) return std::nullopt;
    // Without folders to weigh, one group holds every candidate.
    const std::size_t f = UniformBelow(random, static_cast<std::uint32_t>(folders_.size()));
    std::vector<std::int32_t>& folder = folders_[f];
    const std::int32_t number =
        TakeAt(folder, UniformBelow(random, static_cast<std::uint32_t>(folder.size())));
    if (folder.empty()) TakeAt(folders_, f);
    --size_;
    return number;
}

}  // namespace tumblot
