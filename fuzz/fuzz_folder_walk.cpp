// SPDX-License-Identifier: MIT
// The folder walk with its index against the walk without one, on a tree and changes
// drawn from the input: the same count, and the same path for the edge numbers and for
// numbers drawn from the input, at every moment. Trees are small and changes few, so
// thousands of inputs run each second; the changes include time passing within and after
// the folders' timestamp granularity and copies of the run's own into the tree.
#include <string>

#include "fuzz/fuzz_check.h"
#include "tests/support/walk_differential.h"

namespace {

constexpr int kMaxEntries = 4;
constexpr int kChanges = 3;
constexpr int kDrawnNumbers = 1;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tumblot::fuzz::Check;
    tumblot::fuzz::Fields fields(data, size);
    tumblot::test::WalkDifferential differential([&fields] { return fields.NextByte(); });
    differential.DrawTree(kMaxEntries);
    std::string mismatch = differential.CountAndCompare();
    Check(mismatch.empty(), "the indexed count is the walk's", mismatch);
    mismatch = differential.CompareDrawnLookups(kDrawnNumbers);
    Check(mismatch.empty(), "a number gives the walk's path", mismatch);
    for (int step = 0; step < kChanges; ++step) {
        std::string change = differential.DrawChange();
        mismatch = differential.CompareDrawnLookups(kDrawnNumbers);
        Check(mismatch.empty(), "after a change a number gives the walk's path",
              change + ": " + mismatch);
        if (step == kChanges - 1) {
            mismatch = differential.CountAndCompare();
            Check(mismatch.empty(), "a new count is the walk's", change + ": " + mismatch);
        }
    }
    return 0;
}
