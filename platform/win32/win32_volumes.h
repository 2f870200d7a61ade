// SPDX-License-Identifier: MIT
#pragma once

#include "platform/volumes.h"

namespace tumblot {

// The drive roots of the drives Windows reports as available.
class Win32Volumes : public Volumes {
  public:
    std::vector<std::string> Roots() override;
};

}  // namespace tumblot
