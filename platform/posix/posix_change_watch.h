// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/change_watch.h"

namespace tumblot {

// The change watch through inotify: one watch per folder named by WatchFolder (inotify
// watches no subtree), removed again at End. Its descriptor is open from the constructor to
// the destructor and holds no watch between End and the next Begin: closing an
// inotify descriptor waits for the kernel to retire its watches (tens of milliseconds at
// times, whatever their number), where removing them costs about a microsecond each.
class PosixChangeWatch : public ChangeWatch {
  public:
    PosixChangeWatch();
    ~PosixChangeWatch() override;
    PosixChangeWatch(const PosixChangeWatch&) = delete;
    PosixChangeWatch& operator=(const PosixChangeWatch&) = delete;

    bool Begin(const std::string& rootPrefix, bool subtree) override;
    bool WatchFolder(const std::string& prefix) override;
    bool Changed() override;
    void End() override;
    bool Absorb(const std::string& prefix, const std::string& name) override;

  private:
    // Reads the queued events: what the watches removed last left there.
    void Drain();
    // Whether the folder lies on a network or FUSE file system, whose changes may come from
    // elsewhere: a watch there would miss them.
    bool OnMountSeeingOnlyLocalChanges(const std::string& prefix) const;

    int fd_ = -1;
    bool watching_ = false;
    bool changed_ = true;
    std::vector<int> watches_;
    // The folders network and FUSE file systems are mounted on, as the watch began, and
    // the root's real path.
    std::vector<std::string> elsewhereMounts_;
    std::string rootPrefix_;
    std::string realRoot_;
};

}  // namespace tumblot
