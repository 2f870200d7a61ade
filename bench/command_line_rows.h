// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench/list_comparison.h"
#include "bench/measure.h"
#include "bench/shapes.h"

namespace tumblot::bench {

// The "command line" rows: the tumblot program itself, a process per run as a user starts
// it from a shell, against find | shuf -n K of the same shape: list runs, cold cache, and
// the fixed cost, a draw of 1 from a folder of 10 files.
class CommandLineRows {
  public:
    explicit CommandLineRows(std::string program) : program_(std::move(program)) {}

    void MeasureList(const Shape& shape, const std::vector<int>& ks, const RunLimits& limits,
                     const std::string& outputFolder);
    // prepare runs before each timed run of either side (it drops the page cache).
    void MeasureCold(const Shape& shape, int k, const RunLimits& limits,
                     const std::string& outputFolder, const std::function<bool()>& prepare);
    void MeasureFixedCost(const std::string& base, const RunLimits& limits);
    void Print() const;

  private:
    std::string Command(const Shape& shape, int k) const;

    std::string program_;
    Table lists_{ListRunHeadings("command line", 1.0)};
    Table cold_{{"shape", "K", "command line ms", "find \\| shuf ms", "ratio", "within 0.5×"}};
    Table fixed_{{"folder", "K", "command line ms", "find \\| shuf ms", "ratio", "within 2×"}};
};

}  // namespace tumblot::bench
