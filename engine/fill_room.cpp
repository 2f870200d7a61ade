// SPDX-License-Identifier: MIT
#include "engine/fill_room.h"

#include <algorithm>
#include <limits>

namespace tumblot {
namespace {

// Turns a volume's free space into a limit in bytes and rounds lengths up to whole blocks.
constexpr double kBytesPerMegabyte = 1048576.0;

}  // namespace

FillRoom::FillRoom(FileOperations& files, const std::string& folder, double reserveMegabytes,
                   bool playlist) {
    const VolumeSpace space = files.SpaceOf(folder);
    // At least 1, as RoomOf divides by it.
    blockBytes_ = std::max<std::int64_t>(space.blockBytes, 1);
    // Negative when the reserve exceeds the free space.
    limit_ =
        static_cast<double>(space.freeBytes) - std::max(reserveMegabytes, 0.0) * kBytesPerMegabyte;
    if (playlist) limit_ -= static_cast<double>(blockBytes_);
}

std::int64_t FillRoom::RoomOf(std::int64_t length) const {
    if (length <= 0) return length;
    // With 4096-byte blocks, 5000 bytes take 2 blocks, 8192. Testing the remainder avoids a sum
    // that could overflow.
    const std::int64_t blocks = length / blockBytes_ + (length % blockBytes_ != 0 ? 1 : 0);
    return blocks > std::numeric_limits<std::int64_t>::max() / blockBytes_
               ? std::numeric_limits<std::int64_t>::max()
               : blocks * blockBytes_;
}

std::int64_t FillRoom::PlaylistLines(std::size_t nameBytes, std::size_t subfolderBytes) {
    // sizeof includes the literal's NUL, one byte more than needed.
    constexpr std::size_t kMarkers = sizeof "#EXTINF:-1,\r\n./\r\n";
    return static_cast<std::int64_t>(2 * nameBytes + subfolderBytes + kMarkers);
}

}  // namespace tumblot
