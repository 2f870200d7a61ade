// SPDX-License-Identifier: MIT
#include "bench/measure.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "bench/shapes.h"

namespace tumblot::bench {
namespace {

// Supplies the benchmarks' tools: timing two contenders, running shell commands, reading options
// and printing aligned tables. Times come from the steady clock and are reduced to medians;
// ComparisonRow turns a pair of them into cells, and Table holds all rows until Print, since
// column widths depend on every row. A contender's preparation runs before the clock starts and is
// left out of its time.
double TimedRun(const Contender& contender) {
    if (contender.prepare) contender.prepare();
    return SecondsOf(contender.run);
}

// The width of a cell as a terminal shows it: every UTF-8 sequence is one column.
std::size_t DisplayWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Bytes of the form 10xxxxxx continue a sequence and are not counted, so "×", two bytes
        // long, is one column.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

// Sorts its own copy. Needs at least one value; 3, 1, 2 give 2, and 1, 2, 3, 4 give 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double SecondsOf(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Comparison Alternate(const Contender& ours, const Contender& theirs, int rounds,
                     double slowSeconds) {
    // One run of each side is thrown away, so that neither timed side has the advantage of caches
    // the other filled.
    TimedRun(ours);
    TimedRun(theirs);
    return AlternateWarm(ours, theirs, rounds, slowSeconds);
}

Comparison AlternateWarm(const Contender& ours, const Contender& theirs, int rounds,
                         double slowSeconds) {
    std::vector<double> oursTimes;
    std::vector<double> theirsTimes;
    for (int round = 0; round < rounds; ++round) {
        oursTimes.push_back(TimedRun(ours));
        theirsTimes.push_back(TimedRun(theirs));
        // Checked after both sides have run, so both lists keep the same length. Our first time
        // decides, so a slow contender stops after one round; rounds must be at least 1 for the
        // medians.
        if (oursTimes.front() > slowSeconds) break;
    }
    return {Median(oursTimes), Median(theirsTimes), static_cast<int>(oursTimes.size())};
}

double MedianSeconds(const Contender& contender, int rounds) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) times.push_back(TimedRun(contender));
    return Median(times);
}

// Scales in proportion to K + 1, the files taken and the one over the limit: 1.5 seconds at K = 9
// become 15 at K = 99.
double EstimateRun(double measuredSeconds, int measuredK, int k) {
    return measuredSeconds * (k + 1) / (measuredK + 1);
}

std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so the text is closed, an escaped quote
    // added and the text reopened: it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

void RunShell(const std::string& command) {
    // The number in the error is the raw wait status, where exit code 1 shows as 256. For a
    // pipeline it is the status of the last command.
    int status = std::system(command.c_str());
    if (status != 0)
        throw std::runtime_error("command failed (" + std::to_string(status) + "): " + command);
}

std::string FindShufPipeline(const std::string& root, bool tree, int k,
                             const std::string& pattern) {
    // The pattern is quoted so that find, not the shell, expands its wildcards.
    return "find " + ShellQuote(root) + (tree ? "" : " -maxdepth 1") + " -type f -name " +
           ShellQuote(pattern) + " | shuf -n " + std::to_string(k);
}

// Runs the work in a forked process, which can be killed at the limit; nothing the work changes in
// memory reaches the caller. Gives no value when the limit is passed and throws when the work
// fails.
std::optional<double> SecondsInChild(const std::function<void()>& work, double limitSeconds) {
    auto start = std::chrono::steady_clock::now();
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        int status = 0;
        try {
            work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "  failed: %s\n", error.what());
            status = 1;
        }
        // _exit does not flush the stdio buffers, so this must come before it. It also leaves out
        // the exit handlers inherited from the parent.
        std::fflush(nullptr);
        ::_exit(status);
    }
    for (;;) {
        int status = 0;
        // Returns at once while the child still runs, so the time may include up to about one
        // sleep of the loop.
        pid_t done = ::waitpid(child, &status, WNOHANG);
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Looked at before the limit, so work found finished still counts. When the limit is
        // passed, the second wait collects the killed child, which would otherwise stay as a
        // zombie.
        if (done == child) {
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                throw std::runtime_error("the measured work failed in its child process");
            return seconds;
        }
        if (seconds > limitSeconds) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            return std::nullopt;
        }
        ::usleep(200);
    }
}

// Counts newlines: a last line without one is left out, and a file that cannot be opened gives 0.
int LineCount(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return static_cast<int>(
        std::count(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>(), '\n'));
}

std::string OptionValue(const char* argument, const char* option) {
    std::size_t length = std::strlen(option);
    // An option without a value and another option both give an empty string, so callers cannot
    // tell them apart.
    return std::strncmp(argument, option, length) == 0 ? std::string(argument + length) : "";
}

int ParseCount(const std::string& text) {
    std::size_t used = 0;
    int value = std::stoi(text, &used);
    // stoi stops at the first character that is no digit: "12x" uses 2 of 3 characters and is
    // refused here. Text without digits or too large for an int already throws in stoi.
    if (used != text.size() || value < 1) throw std::invalid_argument("not a count: " + text);
    return value;
}

// Empty items are dropped, so "1,,10" gives 1 and 10.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');)
        if (!item.empty()) items.push_back(item);
    return items;
}

std::vector<int> ParseCounts(const std::string& text) {
    std::vector<int> counts;
    for (const std::string& item : SplitList(text)) counts.push_back(ParseCount(item));
    return counts;
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one;
    std::string five;
    std::string fifteen;
    // Where the file is missing or too short the result is empty.
    if (!(file >> one >> five >> fifteen)) return "";
    return one + " " + five + " " + fifteen;
}

std::string Milliseconds(double seconds) {
    char text[32];
    double ms = seconds * 1e3;
    // Fewer decimals as the number grows: 0.0042 seconds show as 4.20, 0.25 as 250.0 and 2.5 as
    // 2500.
    std::snprintf(text, sizeof text, ms < 10 ? "%.2f" : ms < 1000 ? "%.1f" : "%.0f", ms);
    return text;
}

std::string RatioText(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, ratio < 100 ? "%.2f" : "%.0f", ratio);
    return text;
}

std::string Thousands(long long value) {
    std::string digits = std::to_string(value);
    // Works from the right, so earlier insertions do not shift later places: 1234567 gets a comma
    // at 4, then at 1, giving 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

std::vector<std::string> ComparisonRow(std::vector<std::string> lead, const Comparison& times,
                                       double target) {
    // The unrounded ratio is judged, so 1.004 against 1.0 shows as 1.00 and still says no.
    double ratio = times.ours / times.theirs;
    lead.insert(lead.end(), {Milliseconds(times.ours), Milliseconds(times.theirs), RatioText(ratio),
                             ratio <= target ? "yes" : "no"});
    return lead;
}

// The headings are row 0, so rows_ is never empty and Print can rely on its front.
Table::Table(std::vector<std::string> headings) { rows_.push_back(std::move(headings)); }

void Table::Add(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }

void Table::Print() const {
    // The headings fix the number of columns: cells beyond them are not printed, and missing ones
    // are left blank.
    std::vector<std::size_t> widths(rows_.front().size(), 0);
    for (const auto& row : rows_)
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    auto printRow = [&](const std::vector<std::string>& row) {
        std::printf("|");
        for (std::size_t i = 0; i < widths.size(); ++i) {
            std::string cell = i < row.size() ? row[i] : "";
            // Padded by hand, as printf's own field width counts bytes and would misalign cells
            // with "×".
            std::printf(" %s%s |", cell.c_str(),
                        std::string(widths[i] - DisplayWidth(cell), ' ').c_str());
        }
        std::printf("\n");
    };
    printRow(rows_.front());
    std::printf("|");
    // Two more than the width, for the spaces on either side of a cell.
    for (std::size_t width : widths) std::printf("%s|", std::string(width + 2, '-').c_str());
    std::printf("\n");
    for (std::size_t r = 1; r < rows_.size(); ++r) printRow(rows_[r]);
    std::printf("\n");
    // Text left in the buffer would be copied into a process forked later and written twice.
    std::fflush(stdout);
}

}  // namespace tumblot::bench
