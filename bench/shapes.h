// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tumblot::bench {

// The name pattern every list run uses, in the window's pattern box and in find's -name.
inline constexpr const char* kPattern = "*.mp3";

// A generated folder shape the runs draw from.
struct Shape {
    std::string name;  // as chosen on the command line
    std::string description;
    std::string root;  // without a trailing separator
    bool tree = true;  // subfolders searched
    std::int32_t files = 0;
    std::int32_t folders = 0;  // the root included
};

// The shapes a list run is measured on, in the order of the table.
const std::vector<std::string>& ListShapeNames();

// Generates the named list shape below base; throws std::invalid_argument for an unknown name.
Shape MakeListShape(const std::string& name, const std::string& base);

// Generates 10 folders of 10 files of 4 MB each below base, the source of the copy runs.
Shape MakeCopySource(const std::string& base);

}  // namespace tumblot::bench
