// SPDX-License-Identifier: MIT
#include <mntent.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "platform/posix/posix_volumes.h"

namespace tumblot {
namespace {

// File system types that expose the kernel or the devices rather than hold a user's files.
constexpr std::array<std::string_view, 21> kKernelFileSystems = {
    "autofs", "binfmt_misc", "bpf",        "cgroup",     "cgroup2",   "configfs", "debugfs",
    "devpts", "devtmpfs",    "efivarfs",   "fusectl",    "hugetlbfs", "mqueue",   "nsfs",
    "proc",   "pstore",      "rpc_pipefs", "securityfs", "selinuxfs", "sysfs",    "tracefs"};

// Whatever is mounted inside a kernel interface (a tmpfs over /sys/fs/cgroup, say)
// belongs to that interface.
constexpr std::array<std::string_view, 2> kKernelFolders = {"/proc/", "/sys/"};

bool HoldsFiles(std::string_view root, std::string_view type) {
    if (std::find(kKernelFileSystems.begin(), kKernelFileSystems.end(), type) !=
        kKernelFileSystems.end())
        return false;
    return std::none_of(kKernelFolders.begin(), kKernelFolders.end(),
                        [root](std::string_view folder) { return root.starts_with(folder); });
}

}  // namespace

std::vector<std::string> MountTableVolumes(const std::string& tablePath) {
    std::vector<std::string> roots{"/"};
    // getmntent decodes the octal escapes (\040 for a blank) of the mount table.
    if (FILE* table = setmntent(tablePath.c_str(), "r")) {
        while (const mntent* entry = getmntent(table)) {
            std::string_view root = entry->mnt_dir;
            if (root.starts_with('/') && HoldsFiles(root, entry->mnt_type))
                roots.emplace_back(root);
        }
        endmntent(table);
    }
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return roots;
}

std::vector<std::string> PosixVolumes::Roots() { return MountTableVolumes("/proc/self/mounts"); }

}  // namespace tumblot
