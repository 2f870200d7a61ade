// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "cli/draw_request.h"

namespace tumblot {

// Reads the command line (the arguments after the program's name, Qt's own options
// already taken out) with GNU conventions: --count=5, -n 5, -n5, -rn5, and "--" ending the
// options. Arguments are bytes: paths keep every byte, UTF-8 or not.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments);

// The text of --help in the language in force, every line under 80 columns.
std::string HelpText();
// The usage line and where to read more, for a usage error.
std::string UsageText();

}  // namespace tumblot
