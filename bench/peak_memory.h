// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "bench/shapes.h"

namespace tumblot::bench {

// The command-line mode in which the bench runs as the measuring child.
inline constexpr const char* kPeakMemoryMode = "--peak-memory-child";

// How far the peak resident memory of a process rose during one list run.
struct PeakGrowth {
    long long bytes = 0;
    double bytesPerCandidate = 0;
};

// Runs a list run of k files from the shape in a fresh process of this executable, so that
// memory the bench itself has held and freed cannot hide the run's growth.
// With noRepeat, the run draws without repeats across runs, from the history there is.
PeakGrowth MeasurePeakGrowth(const Shape& shape, int k, const std::string& outputFolder,
                             bool noRepeat = false);

// The child's side: argv after the mode is ROOT TREE(0/1) FILES K OUTPUT PATTERN [norepeat];
// prints the peak resident bytes before and after the run.
int RunPeakMemoryChild(int argc, char** argv);

}  // namespace tumblot::bench
