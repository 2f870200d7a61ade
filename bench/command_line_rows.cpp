// SPDX-License-Identifier: MIT
#include "bench/command_line_rows.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace tumblot::bench {

// Times the program's command line, started through the shell, against find | shuf and keeps the
// results in three tables. The measuring methods build their commands from Command, hand both
// sides to the shared comparison helpers and add rows to their own table; Print writes whatever
// has been gathered, so it comes last. Program, pattern and root are shell-quoted, and the "--"
// keeps a root starting with a dash from being read as an option.
std::string CommandLineRows::Command(const Shape& shape, int k) const {
    return ShellQuote(program_) + (shape.tree ? " -r" : "") + " -n " + std::to_string(k) + " -p " +
           ShellQuote(shape.pattern) + " -- " + ShellQuote(shape.root);
}

void CommandLineRows::MeasureList(const Shape& shape, const std::vector<int>& ks,
                                  const RunLimits& limits, const std::string& outputFolder) {
    const std::string list = ShellQuote(outputFolder + "/command-line.txt");
    std::fprintf(stderr, "  %s: the command line\n", shape.name.c_str());
    // No prepare is passed, so these are warm runs. The command's output is redirected, so its
    // file writing is timed as it is for find.
    std::vector<ListRunResult> results = CompareListRuns(
        shape, ks, limits, [&](int k) { RunShell(Command(shape, k) + " > " + list); },
        outputFolder);
    for (const ListRunResult& result : results)
        lists_.Add(ListRunRow(shape, result, ListTarget(result.k)));
}

void CommandLineRows::MeasureCold(const Shape& shape, int k, const RunLimits& limits,
                                  const std::string& outputFolder,
                                  const std::function<bool()>& prepare) {
    const std::string list = ShellQuote(outputFolder + "/command-line.txt");
    // prepare must hold a callable, since it is called unconditionally; its result is not looked
    // at.
    Contender ours{[&] { prepare(); }, [&] { RunShell(Command(shape, k) + " > " + list); }};
    Contender find{
        [&] { prepare(); },
        [&] {
            RunShell(FindShufPipeline(shape.root, shape.tree, k, shape.pattern) + " > " + list);
        }};
    // AlternateWarm rather than Alternate: prepare undoes any warming, so an untimed first pair
    // would gain nothing.
    Comparison times = AlternateWarm(ours, find, limits.rounds, limits.slowSeconds);
    cold_.Add(ComparisonRow({shape.description, Thousands(k)}, times, 0.5));
}

void CommandLineRows::MeasureFixedCost(const std::string& base, const RunLimits& limits) {
    Shape ten{"ten", "10 files, flat", base + "/ten", false, 10, 1, "*"};
    std::filesystem::create_directories(ten.root);
    for (int i = 0; i < 10; ++i) std::ofstream(ten.root + "/f" + std::to_string(i) + ".mp3");
    std::fprintf(stderr, "  the command line's fixed cost\n");
    // A null prepare is skipped by TimedRun.
    Contender ours{nullptr, [&] { RunShell(Command(ten, 1) + " > /dev/null"); }};
    Contender find{nullptr,
                   [&] { RunShell(FindShufPipeline(ten.root, false, 1, "*") + " > /dev/null"); }};
    // Many rounds: each run takes a few milliseconds.
    Comparison times = Alternate(ours, find, std::max(limits.rounds, 20), limits.slowSeconds);
    // The run passes at up to twice the time of find | shuf.
    fixed_.Add(ComparisonRow({ten.description, "1"}, times, 2.0));
}

void CommandLineRows::Print() const {
    std::printf(
        "Command line: tumblot [-r] -n K -p PATTERN SOURCE > file, a process per run, against "
        "find | shuf -n K > file (within %s×, at K = 32,767 %s×):\n\n",
        RatioText(ListTarget(1)).c_str(), RatioText(ListTarget(32767)).c_str());
    lists_.Print();
    std::printf("Command line, cold cache (the page cache dropped before each side):\n\n");
    cold_.Print();
    std::printf("Command line, fixed cost (a draw of 1 from 10 files, to /dev/null):\n\n");
    fixed_.Print();
}

}  // namespace tumblot::bench
