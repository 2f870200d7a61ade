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
    std::string pattern = kPattern;
    // Extra K measured on this shape besides those of the command line (not with --quick).
    std::vector<int> extraKs = {};
};

// The shapes a list run is measured on, in the order of the table.
const std::vector<std::string>& ListShapeNames();

// Generates the named list shape below base; throws std::invalid_argument for an unknown name.
Shape MakeListShape(const std::string& name, const std::string& base);

// Generates 10 folders of 10 files of 4 MB each below base, the source of the copy runs.
Shape MakeCopySource(const std::string& base);

// A system folder as it is (/usr/share, /usr/lib), every file a candidate (pattern "*");
// files counted by find -type f. Empty root when there is no such folder.
Shape SystemFolderShape(const std::string& name, const std::string& root);

// 2,000 files of 1 MB each, holes only (they take no room), in 20 folders of 100: the source
// of the size-limit runs.
Shape MakeSizedSource(const std::string& base);

// A music library whose songs hold their bytes: 20 artists of 2 albums of 12 songs, each
// of 2 to 8 MB (1.9 GB in all), every name different, the source of the fill runs.
Shape MakeFillSource(const std::string& base);

// 4,000 small files in 200 folders of 20, 1,000 names each standing in four folders: the
// source of the copy runs into a folder inside the target tree.
Shape MakeEqualNamesSource(const std::string& base);

}  // namespace tumblot::bench
