// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file_operations.h"

namespace tumblot {

// The room a fill of the destination has: the volume's free space when the run begins,
// less the reserve, counted in the whole blocks (clusters) files take there.
class FillRoom {
  public:
    // Measures the volume holding folder; throws PlatformError. With a playlist, the last
    // block of it is held back (its lines are counted with each copy, PlaylistLines).
    FillRoom(FileOperations& files, const std::string& folder, double reserveMegabytes,
             bool playlist);

    double Limit() const { return limit_; }
    // The room a file of this length takes: whole blocks.
    std::int64_t RoomOf(std::int64_t length) const;
    // The first block of a new subfolder.
    std::int64_t FolderRoom() const { return blockBytes_; }
    // At most the bytes a copy's two playlist lines take: its name twice, its subfolder,
    // the line ends and markers.
    static std::int64_t PlaylistLines(std::size_t nameBytes, std::size_t subfolderBytes);

  private:
    std::int64_t blockBytes_ = 1;
    double limit_ = 0;
};

}  // namespace tumblot
