// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tumblot {

// The volumes the folder chooser's drive list offers.
class Volumes {
  public:
    virtual ~Volumes() = default;
    // The mounted volumes by their root paths, sorted, each once: on POSIX the mount points
    // of the file systems that hold files ("/" always among them; kernel and device
    // interfaces such as /proc, /sys and /dev, and whatever is mounted inside /proc and
    // /sys, left out); on Win32 the available drive roots ("C:\", "D:\").
    // Never fails: when the mount table cannot be read the list holds the root alone.
    virtual std::vector<std::string> Roots() = 0;
};

}  // namespace tumblot
