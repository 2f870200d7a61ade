#include "bench/list_comparison.h"

#include <cstdio>
#include <optional>

#include "bench/measure.h"

namespace tumblot::bench {

std::vector<ListRunResult> CompareListRuns(const Shape& shape, const std::vector<int>& ks,
                                           const RunLimits& limits,
                                           const std::function<void(int k)>& ourRun,
                                           const std::string& outputFolder) {
    std::string findOutput = outputFolder + "/find.txt";
    RunShell(FindShufPipeline(shape.root, shape.tree, 10) + " > " + ShellQuote(findOutput));
    std::vector<ListRunResult> results;
    std::optional<ListRunResult> last;
    for (int k : ks) {
        std::fprintf(stderr, "  %s: list run of %d\n", shape.name.c_str(), k);
        Contender ours{nullptr, [&] { ourRun(k); }};
        Contender find{nullptr, [&] {
                           RunShell(FindShufPipeline(shape.root, shape.tree, k) + " > " +
                                    ShellQuote(findOutput));
                       }};
        ListRunResult result{k};
        double estimate = last ? EstimateRun(last->oursSeconds, last->k, k) : 0;
        if (estimate > limits.budgetSeconds) {
            result.oursSeconds = estimate;
            result.findSeconds = MedianSeconds(find, limits.rounds);
            result.rounds = limits.rounds;
        } else {
            Comparison times = AlternateWarm(ours, find, limits.rounds, limits.slowSeconds);
            result = {k, true, times.ours, times.theirs, times.rounds};
        }
        results.push_back(result);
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
    return {"K", ours + " ms", "find \\| shuf ms", "ratio", "within " + RatioText(target) + "×"};
}

std::vector<std::string> ListRunCells(const ListRunResult& result, double target) {
    double ratio = result.oursSeconds / result.findSeconds;
    if (!result.measured)
        return {Thousands(result.k), "not run, est. " + Milliseconds(result.oursSeconds),
                Milliseconds(result.findSeconds), "est. " + RatioText(ratio), "no (est.)"};
    return {Thousands(result.k), Milliseconds(result.oursSeconds), Milliseconds(result.findSeconds),
            RatioText(ratio), ratio <= target ? "yes" : "no"};
}

}  // namespace tumblot::bench
