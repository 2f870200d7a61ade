// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/main_window.h"
#include "platform/path_style.h"

namespace tumblot {

// The target and destination prefixes: the folder boxes' texts turned into path prefixes,
// formed afresh at each use, so an edit during a run takes effect at the next use.
std::string TargetPrefix(const MainWindow& window, const PathStyle& paths);
std::string DestinationPrefix(const MainWindow& window, const PathStyle& paths);

}  // namespace tumblot
