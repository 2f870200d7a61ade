// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "platform/posix/posix_volumes.h"
#include "tests/support/temp_folder.h"

namespace tumblot::test {
namespace {

TEST(PosixVolumesTest, ListsTheRootAndMountPointsOnceButNoKernelInterfaces) {
    const std::vector<std::string> roots = PosixVolumes().Roots();
    ASSERT_FALSE(roots.empty());
    EXPECT_EQ(roots.front(), "/");
    EXPECT_TRUE(std::is_sorted(roots.begin(), roots.end()));
    EXPECT_EQ(std::adjacent_find(roots.begin(), roots.end()), roots.end());
    for (const char* kernel : {"/proc", "/sys"})
        EXPECT_EQ(std::find(roots.begin(), roots.end(), kernel), roots.end()) << kernel;
    for (const std::string& root : roots) {
        struct stat info {};
        // Every root is an absolute folder, blanks in its name decoded from the table.
        EXPECT_TRUE(root.starts_with('/')) << root;
        EXPECT_EQ(root.find("\\040"), std::string::npos) << root;
        if (stat(root.c_str(), &info) == 0) {
            EXPECT_TRUE(S_ISDIR(info.st_mode)) << root;
        }
    }
}

// A container's table: devices, kernel interfaces and what is mounted inside them stay
// out; disks, a USB stick with a blank in its name, a memory disk and a share stay in.
TEST(PosixVolumesTest, MountTableKeepsOnlyVolumesThatHoldFiles) {
    TempFolder temp;
    const std::string table = temp.WriteFile("mounts",
                                             "proc /proc proc rw 0 0\n"
                                             "sysfs /sys sysfs rw 0 0\n"
                                             "devtmpfs /dev devtmpfs rw 0 0\n"
                                             "devpts /dev/pts devpts rw 0 0\n"
                                             "/dev/vda / ext4 rw 0 0\n"
                                             "tmpfs /sys/fs/cgroup tmpfs rw 0 0\n"
                                             "cgroup /sys/fs/cgroup/cpu cgroup rw 0 0\n"
                                             "tmpfs /proc/kcore tmpfs rw 0 0\n"
                                             "/dev/sdb1 /media/u/USB\\040STICK vfat rw 0 0\n"
                                             "tmpfs /dev/shm tmpfs rw 0 0\n"
                                             "srv:/share /mnt/share nfs rw 0 0\n"
                                             "/dev/sdb1 /media/u/USB\\040STICK vfat rw 0 0\n");
    EXPECT_EQ(MountTableVolumes(table),
              (std::vector<std::string>{"/", "/dev/shm", "/media/u/USB STICK", "/mnt/share"}));
    EXPECT_EQ(MountTableVolumes(temp.PathOf("missing")), std::vector<std::string>{"/"});
}

}  // namespace
}  // namespace tumblot::test
