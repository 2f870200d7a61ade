// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/draw_options.h"
#include "engine/output_methods.h"

namespace tumblot {

// One draw as the command line asks for it, every value checked.
struct DrawRequest {
    std::string source;
    // The destination folder; empty when none was given.
    std::string destination;
    // The list, page or playlist to write: "-" or empty for standard output where the
    // method allows it.
    std::string output;
    OutputMethod method = OutputMethod::List;
    ListFormat listFormat = ListFormat::Paths;
    std::int16_t count = 10;
    // A size limit in megabytes instead of the count.
    std::optional<double> megabytes;
    bool recursive = false;
    std::vector<std::string> patterns;
    std::vector<std::string> exclusions;
    bool print0 = false;
    std::optional<std::uint64_t> seed;
    bool dryRun = false;
    bool noRepeat = false;
    bool forget = false;
    bool perFolder = false;
    bool number = false;
    bool fill = false;
    double reserveMegabytes = 0;
    bool quiet = false;
    bool verbose = false;
};

// What the arguments ask for.
struct ParsedArguments {
    enum class Kind { Draw, Help, Version, UsageError };
    Kind kind = Kind::Draw;
    DrawRequest request;
    // For a usage error: what is wrong, one line without the program's name.
    std::string error;
};

// The exit statuses of a command-line run.
inline constexpr int kExitAsAsked = 0;
inline constexpr int kExitFewer = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitFailed = 3;
inline constexpr int kExitInterrupted = 130;

}  // namespace tumblot
