// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>
#include <string>

namespace tumblot::bench {

// How long the kernel keeps the names, attributes and listings the share told it.
constexpr double kSlowMountKeptSeconds = 1;
// A run started this long after the last finds none of what that run made the kernel keep
// but the listings of folders whose time stands, as a share's client does between uses.
constexpr double kSlowMountExpirySeconds = kSlowMountKeptSeconds + 0.1;

// The program that serves a folder through FUSE, each look-up and listing answered late
// (slow_mount.cpp), beside the bench's own executable; "" where it was not built.
std::string SlowMountProgram();

// A folder mounted through that program for the object's lifetime: started, waited for
// until the mount stands, and unmounted and stopped when the object goes.
// Throws std::runtime_error when the mount does not come up within 5 seconds.
class SlowMount {
  public:
    SlowMount(const std::string& source, const std::string& mountPoint, int lateMicroseconds);
    ~SlowMount();
    SlowMount(const SlowMount&) = delete;
    SlowMount& operator=(const SlowMount&) = delete;

  private:
    std::string mountPoint_;
    pid_t server_ = -1;
};

}  // namespace tumblot::bench
