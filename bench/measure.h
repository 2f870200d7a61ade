// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tumblot::bench {

// The middle value (the mean of the two middle ones for an even count); values not empty.
double Median(std::vector<double> values);

// The wall-clock seconds the work takes.
double SecondsOf(const std::function<void()>& work);

// One side of a comparison: prepare runs untimed before every timed run.
struct Contender {
    std::function<void()> prepare;
    std::function<void()> run;
};

// Median seconds of each side.
struct Comparison {
    double ours = 0;
    double theirs = 0;
    int rounds = 0;
};

// Runs both sides once untimed (so both find the caches warm), then alternates timed runs of
// ours and theirs for the given rounds; a first run of ours longer than slowSeconds is not
// repeated, and then neither is theirs.
Comparison Alternate(const Contender& ours, const Contender& theirs, int rounds,
                     double slowSeconds);

// The same without the untimed first pass, for work whose folders were just walked.
Comparison AlternateWarm(const Contender& ours, const Contender& theirs, int rounds,
                         double slowSeconds);

// Median seconds of timed runs of one side alone.
double MedianSeconds(const Contender& contender, int rounds);

// A run of k draws estimated from a measured run of measuredK: in proportion to the draws
// and the one over the limit, count included, so never an underestimate of a run that costs
// in proportion to its draws.
double EstimateRun(double measuredSeconds, int measuredK, int k);

// The same work in a child process of its own, stopped after limitSeconds: its seconds, or
// nothing when it was stopped; throws std::runtime_error when the work failed.
std::optional<double> SecondsInChild(const std::function<void()>& work, double limitSeconds);

// The text quoted for /bin/sh.
std::string ShellQuote(const std::string& text);

// Runs a command through /bin/sh; throws std::runtime_error when it does not exit with 0.
void RunShell(const std::string& command);

// find ROOT [-maxdepth 1] -type f -name PATTERN | shuf -n K
std::string FindShufPipeline(const std::string& root, bool tree, int k, const std::string& pattern);

// Lines of a text file (its line ends, LF or CR LF).
int LineCount(const std::string& path);

// What follows option in argument ("--ks=" in "--ks=10,100"); "" where it does not start so.
std::string OptionValue(const char* argument, const char* option);
// Reads a whole number from text as the command line gives it; throws std::invalid_argument.
int ParseCount(const std::string& text);
std::vector<std::string> SplitList(const std::string& text);
// The whole numbers of a comma-separated list ("10,100,1000"), as ParseCount reads each.
std::vector<int> ParseCounts(const std::string& text);

// The system's load averages over 1, 5 and 15 minutes, as /proc/loadavg gives them; "" where
// it cannot be read.
std::string LoadAverage();

// Figures as the tables print them.
std::string Milliseconds(double seconds);
std::string RatioText(double ratio);
std::string Thousands(long long value);
// A row that compares two timed sides: the leading cells, then our time, theirs, the ratio
// and whether the ratio is within target.
std::vector<std::string> ComparisonRow(std::vector<std::string> lead, const Comparison& times,
                                       double target);

// A table printed in Markdown, its columns padded to their widest cell.
class Table {
  public:
    explicit Table(std::vector<std::string> headings);
    void Add(std::vector<std::string> cells);
    void Print() const;

  private:
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace tumblot::bench
