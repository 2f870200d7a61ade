// SPDX-License-Identifier: MIT
// The folder walk with its index against the files the in-memory listings hold, on a tree
// and changes drawn from the input: the same count, and the same path for the edge numbers
// and for numbers drawn from the input, at every moment. The walk without an index answers
// a drawn number at every moment and the last count, so the list stays its numbering.
// Trees are small, changes few and numbers drawn, to keep each input cheap; the changes
// include time passing within and after the folders' timestamp granularity and copies of
// the run's own into the tree.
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
    std::string mismatch = differential.CompareWithListedFiles(kDrawnNumbers, true);
    Check(mismatch.empty(), "a count and its numbers give the listed files", mismatch);
    for (int step = 0; step < kChanges; ++step) {
        std::string change = differential.DrawChange();
        mismatch = differential.CompareWithListedFiles(kDrawnNumbers);
        Check(mismatch.empty(), "after a change a number gives the listed file",
              change + ": " + mismatch);
    }
    mismatch = differential.CountAndCompare();
    Check(mismatch.empty(), "a new count is the walk's", mismatch);
    return 0;
}
