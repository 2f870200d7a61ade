#pragma once

#include <string>
#include <vector>

namespace tumblot {

// The volumes of a mount table in the format of /proc/self/mounts, as MountedVolumes
// reports them: "/" always, then every mount point of a file system that holds a user's
// files, sorted, each once. A table that cannot be read gives the root alone.
std::vector<std::string> MountTableVolumes(const std::string& tablePath);

}  // namespace tumblot
