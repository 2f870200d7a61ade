// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tumblot {

// The arguments without Qt's own options (-style Fusion, -platform offscreen, -session ID,
// -reverse, ...), which only the window takes: with nothing else left, the window opens.
std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& arguments);

}  // namespace tumblot
