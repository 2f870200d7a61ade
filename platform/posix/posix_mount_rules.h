// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace tumblot {

// What /proc/self/mountinfo says of one mount: its file system type, with a FUSE
// driver's subtype after a dot where it gave one ("fuseblk.exfat"), and its source
// (a device path, or a name a driver chose).
struct MountEntry {
    std::string type;
    std::string source;
};

// The mount of the device numbered major:minor in a table in /proc/self/mountinfo's
// format; none when the table names no such mount.
std::optional<MountEntry> MountOfDevice(std::string_view mountinfo, unsigned major, unsigned minor);

// The file system a boot sector announces: "exfat", "ntfs" or "vfat" (FAT12, FAT16,
// FAT32); "" for any other or too short a sector.
std::string_view FileSystemOfBootSector(std::string_view sector);

// Whether a mount keeps names as FAT, exFAT and NTFS do, from its type alone (the
// kernel's vfat, msdos, exfat, ntfs, ntfs3, or a FUSE type with such a subtype) or, for
// a FUSE mount, from its source: a driver's name (exfat, ntfs-3g) or, for a FUSE mount of
// a block device, the boot sector of that device, when it can be read.
bool MountKeepsNamesAsFat(const MountEntry& mount);

// The same for the mount holding a folder, as /proc/self/mountinfo describes it; false
// where it cannot tell.
bool FolderKeepsNamesAsFat(dev_t device);

}  // namespace tumblot
