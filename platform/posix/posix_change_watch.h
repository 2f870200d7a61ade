// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/change_watch.h"

namespace tumblot {

// The change watch through inotify: one watch per folder named by WatchFolder (inotify
// watches no subtree). Its descriptor is open only between Begin and End.
class PosixChangeWatch : public ChangeWatch {
  public:
    PosixChangeWatch() = default;
    ~PosixChangeWatch() override;
    PosixChangeWatch(const PosixChangeWatch&) = delete;
    PosixChangeWatch& operator=(const PosixChangeWatch&) = delete;

    bool Begin(const std::string& rootPrefix, bool subtree) override;
    bool WatchFolder(const std::string& prefix) override;
    bool Changed() override;
    void End() override;
    bool Absorb(const std::string& prefix) override;

  private:
    int fd_ = -1;
    bool changed_ = false;
};

}  // namespace tumblot
