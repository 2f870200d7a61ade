// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "app/main_window.h"
#include "platform/path_style.h"

namespace tumblot {

// The target and destination prefixes: the folder boxes' texts turned into path prefixes,
// formed afresh at each use, so an edit during a run takes effect at the next use.
std::string TargetPrefix(const MainWindow& window, const PathStyle& paths);
std::string DestinationPrefix(const MainWindow& window, const PathStyle& paths);

// The file name part of a relative path: the text after its last separator, the whole
// path when it holds none.
std::string FileNamePart(const std::string& relativePath, const std::string& separator);

// The text with a leading occurrence of prefix removed; unchanged when it does not start
// with prefix. Only a leading occurrence counts: on POSIX paths a folder prefix such as
// "/a/" can also stand further inside a path ("/a/x/a/b/").
std::string WithoutLeading(std::string_view text, std::string_view prefix, const PathStyle& paths);

}  // namespace tumblot
