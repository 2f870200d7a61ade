// SPDX-License-Identifier: MIT
#include "platform/posix/posix_change_watch.h"

#include <mntent.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/path_guard.h"

namespace tumblot {
namespace {

// Everything that alters what a listing returns or how its entries are judged; a write
// into a file (IN_MODIFY) alters neither.
constexpr std::uint32_t kEntryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                        IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// Whether a file system's changes may come from elsewhere, where inotify hears only this
// machine's own: NFS, SMB (the old smbfs, CIFS and SMB3 clients) and FUSE (a share through
// gvfs, sshfs, a phone over MTP), by their types in the mount table.
bool SeesOnlyLocalChanges(std::string_view type) {
    return type == "nfs" || type == "nfs4" || type == "smbfs" || type == "cifs" || type == "smb3" ||
           type == "fuse" || type == "fuseblk" || type.starts_with("fuse.");
}

// The folders such file systems are mounted on, each ending in "/", from the mount table.
std::vector<std::string> MountsSeeingOnlyLocalChanges() {
    std::vector<std::string> mounts;
    // getmntent decodes the octal escapes (\040 for a blank) of the mount table.
    if (FILE* table = ::setmntent("/proc/self/mounts", "r")) {
        while (const mntent* entry = ::getmntent(table)) {
            std::string folder = entry->mnt_dir;
            if (!SeesOnlyLocalChanges(entry->mnt_type) || !folder.starts_with('/')) continue;
            if (!folder.ends_with('/')) folder.push_back('/');
            mounts.push_back(std::move(folder));
        }
        ::endmntent(table);
    }
    return mounts;
}

}  // namespace

PosixChangeWatch::PosixChangeWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

PosixChangeWatch::~PosixChangeWatch() {
    End();
    if (fd_ >= 0) ::close(fd_);
}

bool PosixChangeWatch::OnMountSeeingOnlyLocalChanges(const std::string& prefix) const {
    if (elsewhereMounts_.empty()) return false;
    std::string real =
        prefix.starts_with(rootPrefix_) ? realRoot_ + prefix.substr(rootPrefix_.size()) : prefix;
    return std::any_of(elsewhereMounts_.begin(), elsewhereMounts_.end(),
                       [&real](const std::string& mount) { return real.starts_with(mount); });
}

void PosixChangeWatch::Drain() {
    alignas(inotify_event) char events[4096];
    for (;;) {
        ssize_t n = ::read(fd_, events, sizeof events);
        if (n <= 0 && !(n < 0 && errno == EINTR)) return;
    }
}

bool PosixChangeWatch::Begin(const std::string& rootPrefix, bool) {
    End();
    elsewhereMounts_ = MountsSeeingOnlyLocalChanges();
    rootPrefix_ = rootPrefix;
    // The walk follows no link to a folder, so below the root a folder's real path is the
    // root's and the names after it.
    char real[PATH_MAX];
    realRoot_ = ::realpath(rootPrefix.c_str(), real) != nullptr ? std::string(real) : rootPrefix;
    if (!realRoot_.ends_with('/')) realRoot_.push_back('/');
    // Made again where the system refused it at first (its limit of instances reached).
    if (fd_ < 0) fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return false;
    Drain();
    watching_ = true;
    changed_ = false;
    return true;
}

bool PosixChangeWatch::WatchFolder(const std::string& prefix) {
    if (!watching_ || HoldsNul(prefix)) return false;
    // Such a folder goes unwatched, checked by its time instead.
    if (OnMountSeeingOnlyLocalChanges(prefix)) return false;
    int watch = ::inotify_add_watch(fd_, prefix.c_str(), kEntryChanges);
    if (watch >= 0) {
        watches_.push_back(watch);
        return true;
    }
    // A folder without read permission cannot be listed either, so the walk passes it over;
    // a change of its permissions shows in its parent's watch. At the watch limit
    // (ENOSPC), for a folder gone already or on a file system without notifications, this
    // folder goes unwatched.
    return errno == EACCES;
}

// The kernel queues an event before the call that made the change returns, so whatever
// changed before this call is seen; an overflowed queue also reads as an event.
bool PosixChangeWatch::Changed() {
    if (changed_ || !watching_) return true;
    alignas(inotify_event) char events[4096];
    ssize_t n = ::read(fd_, events, sizeof events);
    if (n > 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) changed_ = true;
    return changed_;
}

// Adding a watch for a folder watched already gives back its watch descriptor, which
// tells its events from the others queued. The kernel queues the events of a call before
// it returns, so no later event is the caller's.
bool PosixChangeWatch::Absorb(const std::string& prefix, const std::string&) {
    if (changed_ || !watching_ || HoldsNul(prefix)) return false;
    int folder = ::inotify_add_watch(fd_, prefix.c_str(), kEntryChanges | IN_MASK_ADD);
    if (folder < 0) return false;
    if (std::find(watches_.begin(), watches_.end(), folder) == watches_.end())
        watches_.push_back(folder);
    alignas(inotify_event) char events[4096];
    for (;;) {
        ssize_t n = ::read(fd_, events, sizeof events);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return !changed_;
        if (n <= 0) {
            changed_ = true;
            return false;
        }
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->wd != folder) changed_ = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

void PosixChangeWatch::End() {
    for (int watch : watches_) ::inotify_rm_watch(fd_, watch);
    watches_.clear();
    watching_ = false;
    changed_ = true;
}

}  // namespace tumblot
