// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "app/draw_options.h"
#include "platform/platform.h"

namespace tumblot {

// The options file: Options.ini beside Setting.ini, one "key=value" a line in UTF-8. Flags
// are 0 or 1, numbers in decimal with "." as the point, pattern lists joined by ";", the
// list format one of "paths", "m3u8", "m3u8-relative"; a missing key keeps its default.
inline constexpr const char* kOptionsFileName = "Options.ini";

struct OptionsFile {
    DrawOptions options;
    // Lines of keys this version does not know, written back as they were.
    std::vector<std::string> unknownLines;
};

// Reads the options from lines; every line that cannot be read is added to damaged and
// its key keeps its default.
OptionsFile ParseOptionsLines(const std::vector<std::string>& lines,
                              std::vector<std::string>& damaged);
std::vector<std::string> OptionsLines(const OptionsFile& file);

// A missing file gives the defaults; damaged lines are told in one box and take their
// defaults; a file that cannot be read is told and gives the defaults. Never throws.
OptionsFile LoadOptions(const Platform& platform);
// Written beside the file and renamed over it; a failure is told in an error box.
void SaveOptions(const Platform& platform, const OptionsFile& file);

// The text of a pattern list as the options file and the dialog show it, and back; blanks
// around each pattern and empty ones are dropped.
std::string JoinPatterns(const std::vector<std::string>& patterns);
std::vector<std::string> SplitPatterns(const std::string& text);

}  // namespace tumblot
