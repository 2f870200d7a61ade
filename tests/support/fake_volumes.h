// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/volumes.h"

namespace tumblot::test {

// Drive roots held in memory, for the in-memory file system's Windows-style drives. A root
// listed here without a folder in the file system is a drive without a medium.
class FakeVolumes : public Volumes {
  public:
    std::vector<std::string> roots{"C:\\"};

    std::vector<std::string> Roots() override { return roots; }
};

}  // namespace tumblot::test
