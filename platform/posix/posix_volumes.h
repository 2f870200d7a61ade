// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/volumes.h"

namespace tumblot {

// The volumes of a mount table in the format of /proc/self/mounts, as PosixVolumes
// reports them: "/" always, then every mount point of a file system that holds a user's
// files, sorted, each once. A table that cannot be read gives the root alone.
std::vector<std::string> MountTableVolumes(const std::string& tablePath);

// The volumes of this process's mount table.
class PosixVolumes : public Volumes {
  public:
    std::vector<std::string> Roots() override;
};

}  // namespace tumblot
