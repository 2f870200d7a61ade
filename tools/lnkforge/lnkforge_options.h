// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace tumblot {

inline constexpr const char* kLnkforgeUsage = "usage: lnkforge <path-list> <destination-folder>";

// --help and --version, lnkforge's only options. Prints the answer to an argument that is
// one of them on standard output and returns true; false for any other argument.
bool AnswerInformationOption(std::string_view argument);

}  // namespace tumblot
