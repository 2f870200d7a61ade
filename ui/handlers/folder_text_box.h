// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tumblot {

// A single-line text box the user may type into (the chooser's CurFolder).
class FolderTextBox {
  public:
    virtual ~FolderTextBox() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace tumblot
