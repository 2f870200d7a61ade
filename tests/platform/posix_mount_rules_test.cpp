// SPDX-License-Identifier: MIT
#include "platform/posix/posix_mount_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace tumblot::test {
namespace {

// A table as the kernel writes it: optional fields before "-", blanks as \040.
const std::string kMountinfo =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "40 22 8:17 / /media/u/MY\\040STICK rw,nosuid shared:5 master:2 - vfat /dev/sdb1 rw\n"
    "41 22 8:33 / /media/u/X rw - exfat /dev/sdc1 rw\n"
    "50 22 7:0 / /mnt/fuse rw,nosuid,nodev - fuseblk /dev/loop0 rw,user_id=0\n"
    "51 22 0:60 / /mnt/sub rw - fuseblk.exfat /dev/sdd1 rw\n"
    "52 22 0:61 / /mnt/ssh rw - fuse.sshfs u@host:/ rw\n"
    "53 22 0:62 / /mnt/ntfs rw - fuse ntfs-3g rw\n";

// Checks the steps by which a device's naming rules are found: its row is picked from a mount
// table by device number, the row's type and source say whether names are kept as FAT keeps them,
// and a boot sector's marks name the file system. The tests share only the constant table above,
// which none of them changes, so they can run in any order. What cannot be told apart comes back
// as no mount, false or an empty name.
TEST(MountOfDevice, FindsTheMountOfTheDeviceWithItsTypeAndSource) {
    struct Case {
        unsigned major, minor;
        std::string type, source;
    };
    // The rows carry one, two or no optional fields (8:1, 8:17, 7:0), so type and source have to
    // be found from the "-" and not from a fixed column.
    for (const Case& c :
         {Case{8, 1, "ext4", "/dev/sda1"}, Case{8, 17, "vfat", "/dev/sdb1"},
          Case{7, 0, "fuseblk", "/dev/loop0"}, Case{0, 60, "fuseblk.exfat", "/dev/sdd1"},
          Case{0, 61, "fuse.sshfs", "u@host:/"}}) {
        std::optional<MountEntry> mount = MountOfDevice(kMountinfo, c.major, c.minor);
        ASSERT_TRUE(mount) << c.major << ":" << c.minor;
        EXPECT_EQ(mount->type, c.type);
        EXPECT_EQ(mount->source, c.source);
    }
    EXPECT_FALSE(MountOfDevice(kMountinfo, 8, 2));
    // 0:6 is the beginning of 0:60, 0:61 and 0:62: the number must match whole, not as a prefix.
    EXPECT_FALSE(MountOfDevice(kMountinfo, 0, 6));
    // The last row does name 8:1 but ends before the "-", so it has no type or source to give.
    EXPECT_FALSE(MountOfDevice("garbage\n\n1 2 8:1 / /\n", 8, 1));
}

TEST(MountKeepsNamesAsFat, KnowsTheKernelsTypesAndFuseDriversThatSayWhatTheyServe) {
    struct Case {
        MountEntry mount;
        bool keepsNamesAsFat;
    };
    // A driver named after "fuse." or "fuseblk." settles the answer, so sshfs stays false even
    // with "exfat" as its source. With a bare "fuse" or "fuseblk" the source is what tells:
    // "ntfs-3g" and "exfat" count.
    for (const Case& c : {
             Case{{"vfat", "/dev/sdb1"}, true},
             Case{{"msdos", "/dev/sdb1"}, true},
             Case{{"exfat", "/dev/sdb1"}, true},
             Case{{"ntfs", "/dev/sdb1"}, true},
             Case{{"ntfs3", "/dev/sdb1"}, true},
             Case{{"fuseblk.exfat", "/dev/sdb1"}, true},
             Case{{"fuse.ntfs-3g", "/dev/sdb1"}, true},
             Case{{"fuse", "ntfs-3g"}, true},
             Case{{"fuseblk", "exfat"}, true},
             Case{{"ext4", "/dev/sda1"}, false},
             Case{{"tmpfs", "tmpfs"}, false},
             Case{{"fuse.sshfs", "exfat"}, false},
             Case{{"fuse", "/dev/null"}, false},
             // A block device nobody can read as a stick: the rules stay unknown.
             Case{{"fuseblk", "/nonexistent/device"}, false},
         }) {
        EXPECT_EQ(MountKeepsNamesAsFat(c.mount), c.keepsNamesAsFat)
            << c.mount.type << " " << c.mount.source;
    }
}

std::string SectorWith(std::size_t at, const std::string& mark) {
    std::string sector(512, '\0');
    // Overwrites as many bytes as it puts in, so the sector keeps its 512 bytes as long as the
    // mark ends within them.
    sector.replace(at, mark.size(), mark);
    return sector;
}

TEST(FileSystemOfBootSector, ReadsTheMarkOfExFatNtfsAndFat) {
    EXPECT_EQ(FileSystemOfBootSector(SectorWith(3, "EXFAT   ")), "exfat");
    EXPECT_EQ(FileSystemOfBootSector(SectorWith(3, "NTFS    ")), "ntfs");
    EXPECT_EQ(FileSystemOfBootSector(SectorWith(54, "FAT16   ")), "vfat");
    EXPECT_EQ(FileSystemOfBootSector(SectorWith(82, "FAT32   ")), "vfat");
    // The name of the formatting tool stands where exFAT and NTFS have their marks, but it is no
    // mark itself.
    EXPECT_EQ(FileSystemOfBootSector(SectorWith(3, "mkfs.fat")), "");
    EXPECT_EQ(FileSystemOfBootSector(std::string(512, '\0')), "");
    // Six bytes, cut off inside the exFAT mark: a short read gives no answer. The literal is in
    // two parts because "E" is a hex digit and would otherwise be taken into the \x90 escape.
    EXPECT_EQ(FileSystemOfBootSector("\xeb\x76\x90"
                                     "EXF"),
              "");
}

}  // namespace
}  // namespace tumblot::test
