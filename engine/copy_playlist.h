// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace tumblot {

// The playlist of a run's copies, written into the destination beside them, so a stick
// plays in the drawn order on any player: "#EXTM3U", then for each copy in draw order an
// "#EXTINF:-1," line with its name and its path relative to the playlist's folder.
inline constexpr const char* kCopyPlaylistName = "Playlist.m3u8";

class CopyPlaylist {
  public:
    // A copy made, by its path below the destination folder.
    void Add(std::string relativePath) { entries_.push_back(std::move(relativePath)); }
    bool Empty() const { return entries_.empty(); }
    // Writes the playlist into the destination folder (its prefix) through a temporary of
    // this copy of the program and a rename, replacing an older one whole; throws
    // PlatformError, leaving no temporary.
    void Write(const Platform& platform, const std::string& destinationPrefix) const;

  private:
    std::vector<std::string> entries_;
};

}  // namespace tumblot
