// SPDX-License-Identifier: MIT
#include "bench/list_comparison.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "bench/measure.h"

namespace tumblot::bench {

// Runs the list comparison shared by the benchmarks and words its results as table rows.
// ParseLimitOption sets the limits, CompareListRuns walks the values of K and decides for each
// whether to time our run or estimate it, and ListRunRow shows the two kinds differently. An
// option with nothing after its "=" counts as unknown, while a value that is not a positive whole
// number makes ParseCount throw.
bool ParseLimitOption(const char* argument, RunLimits& limits) {
    std::string value;
    if (std::strcmp(argument, "--quick") == 0) {
        limits.rounds = 1;
        limits.budgetSeconds = 5;
    } else if (!(value = OptionValue(argument, "--rounds=")).empty()) {
        limits.rounds = ParseCount(value);
    } else if (!(value = OptionValue(argument, "--budget=")).empty()) {
        limits.budgetSeconds = ParseCount(value);
    } else {
        return false;
    }
    return true;
}

std::vector<ListRunResult> CompareListRuns(const Shape& shape, const std::vector<int>& ks,
                                           const RunLimits& limits,
                                           const std::function<void(int k)>& ourRun,
                                           const std::string& outputFolder,
                                           const std::function<void()>& prepare) {
    std::string findOutput = outputFolder + "/find.txt";
    // An untimed pass, so the first timed run does not alone pay for reading the folders from
    // disk.
    RunShell(FindShufPipeline(shape.root, shape.tree, 10, shape.pattern) + " > " +
             ShellQuote(findOutput));
    std::vector<ListRunResult> results;
    std::optional<ListRunResult> last;
    for (int k : ks) {
        std::fprintf(stderr, "  %s: list run of %d\n", shape.name.c_str(), k);
        Contender ours{prepare, [&] { ourRun(k); }};
        Contender find{prepare, [&] {
                           RunShell(FindShufPipeline(shape.root, shape.tree, k, shape.pattern) +
                                    " > " + ShellQuote(findOutput));
                       }};
        ListRunResult result{k};
        // If K = 999 took 1 second, K = 32,767 is estimated at 32768 / 1000, about 32.8 seconds,
        // and is skipped under a budget of 20. With nothing measured yet the estimate is 0, so the
        // first K runs.
        double estimate = last ? EstimateRun(last->oursSeconds, last->k, k) : 0;
        if (estimate > limits.budgetSeconds) {
            // `measured` stays false, which marks this time as an estimate.
            result.oursSeconds = estimate;
            result.findSeconds = MedianSeconds(find, limits.rounds);
            result.rounds = limits.rounds;
        } else {
            Comparison times = AlternateWarm(ours, find, limits.rounds, limits.slowSeconds);
            // The rounds really made are kept, as a slow run stops after one.
            result = {k, true, times.ours, times.theirs, times.rounds};
        }
        results.push_back(result);
        // Estimates never become the base of further estimates.
        if (result.measured) last = result;
    }
    return results;
}

int LargestMeasured(const std::vector<ListRunResult>& results) {
    int largest = 0;
    for (const ListRunResult& result : results)
        if (result.measured) largest = result.k;
    return largest;
}

std::vector<std::string> ListRunHeadings(const std::string& ours, double target) {
    // The bar is escaped because Table prints its cells between bars.
    return {"shape",
            "files",
            "K",
            ours + " ms",
            "find \\| shuf ms",
            "ratio",
            "within " + RatioText(target) + "×"};
}

double ListTarget(int k) { return k > 1000 ? 1.2 : 1.0; }

std::vector<std::string> ListRunRow(const Shape& shape, const ListRunResult& result,
                                    double target) {
    double ratio = result.oursSeconds / result.findSeconds;
    std::vector<std::string> row = {shape.description, Thousands(shape.files), Thousands(result.k)};
    // Both branches add four cells, to match the headings.
    if (!result.measured) {
        row.insert(row.end(),
                   {"not run, est. " + Milliseconds(result.oursSeconds),
                    Milliseconds(result.findSeconds), "est. " + RatioText(ratio), "not measured"});
    } else {
        row.insert(row.end(), {Milliseconds(result.oursSeconds), Milliseconds(result.findSeconds),
                               RatioText(ratio), ratio <= target ? "yes" : "no"});
    }
    return row;
}

}  // namespace tumblot::bench
