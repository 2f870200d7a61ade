#include <mntent.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "platform/volumes.h"

namespace tumblot {
namespace {

// File system types that expose the kernel rather than hold a user's files.
constexpr std::array<std::string_view, 20> kKernelFileSystems = {
    "autofs", "binfmt_misc", "bpf",        "cgroup",    "cgroup2", "configfs", "debugfs",
    "devpts", "efivarfs",    "fusectl",    "hugetlbfs", "mqueue",  "nsfs",     "proc",
    "pstore", "rpc_pipefs",  "securityfs", "selinuxfs", "sysfs",   "tracefs"};

bool HoldsFiles(std::string_view type) {
    return std::find(kKernelFileSystems.begin(), kKernelFileSystems.end(), type) ==
           kKernelFileSystems.end();
}

}  // namespace

std::vector<std::string> MountedVolumes() {
    std::vector<std::string> roots{"/"};
    // getmntent decodes the octal escapes (\040 for a blank) of the mount table.
    if (FILE* table = setmntent("/proc/self/mounts", "r")) {
        while (const mntent* entry = getmntent(table)) {
            std::string_view root = entry->mnt_dir;
            if (root.starts_with('/') && HoldsFiles(entry->mnt_type)) roots.emplace_back(root);
        }
        endmntent(table);
    }
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return roots;
}

}  // namespace tumblot
