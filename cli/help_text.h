// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tumblot {

struct HelpEntry {
    std::string names;  // "-n, --count N"
    std::string description;
};

// The columns a UTF-8 text takes in a terminal: two for each wide (East Asian) character.
int DisplayWidth(const std::string& text);

// A help page: the usage line, the description, the options with their descriptions in a
// column beside them and the closing paragraph, every line at most kHelpWidth columns wide, so that
// it fits 80. Texts wrap at blanks where they have them and between wide characters elsewhere.
inline constexpr int kHelpWidth = 79;
std::string FormatHelp(const std::string& usage, const std::string& description,
                       const std::string& heading, const std::vector<HelpEntry>& entries,
                       const std::string& closing);

}  // namespace tumblot
