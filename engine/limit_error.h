// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace tumblot {

// A limit of the engine was exceeded (folder depth, number of candidates). The message is
// the text the run shows in its error box.
class LimitError : public std::runtime_error {
  public:
    explicit LimitError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tumblot
