// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench/shapes.h"

namespace tumblot::bench {

struct RunLimits {
    int rounds = 3;
    // A run estimated to take longer is not run; its estimate is shown instead.
    double budgetSeconds = 20;
    // A run longer than this is measured once.
    double slowSeconds = 2;
};

// Reads --rounds=N, --budget=SECONDS and --quick (one round, 5 seconds) into the limits;
// false for another argument.
bool ParseLimitOption(const char* argument, RunLimits& limits);

struct ListRunResult {
    int k = 0;
    bool measured = false;
    double oursSeconds = 0;  // the estimate where not measured
    double findSeconds = 0;
    int rounds = 0;
};

// For each k in ascending order, a list run of ours against find | shuf -n k into a file,
// alternated. The first k is always run; a later k whose run the last measured k estimates
// beyond the budget is not, and find | shuf is then timed alone. prepare (when given) runs
// untimed before every timed run of either side.
std::vector<ListRunResult> CompareListRuns(const Shape& shape, const std::vector<int>& ks,
                                           const RunLimits& limits,
                                           const std::function<void(int k)>& ourRun,
                                           const std::string& outputFolder,
                                           const std::function<void()>& prepare = {});

// The target of a list run of k against find | shuf: 1.0, and 1.2 for the flat folder's
// 32,767 draws, where the run's own work per file shows most.
double ListTarget(int k);

// The largest k whose run was measured; 0 when none was.
int LargestMeasured(const std::vector<ListRunResult>& results);

// The shape, K, our run, find | shuf, the ratio and whether it is within target; a run not
// measured shows its estimate and is neither within target nor a failure.
std::vector<std::string> ListRunHeadings(const std::string& ours, double target);
std::vector<std::string> ListRunRow(const Shape& shape, const ListRunResult& result, double target);

}  // namespace tumblot::bench
