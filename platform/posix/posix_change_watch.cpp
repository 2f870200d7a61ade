// SPDX-License-Identifier: MIT
#include "platform/posix/posix_change_watch.h"

#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace tumblot {
namespace {

// Everything that alters what a listing returns or how its entries are judged; a write
// into a file (IN_MODIFY) alters neither.
constexpr std::uint32_t kEntryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                        IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// The kernel's magic numbers of the file systems whose changes may come from elsewhere,
// where inotify hears only this machine's own: NFS, SMB (the old smbfs, CIFS and SMB3
// clients) and FUSE (a share through gvfs, sshfs, a phone over MTP).
constexpr long kCifsMagic = 0xFF534D42;
constexpr long kSmb2Magic = 0xFE534D42;
constexpr long kFuseMagic = 0x65735546;

bool SeesOnlyLocalChanges(const std::string& prefix) {
    struct statfs info;
    if (::statfs(prefix.c_str(), &info) != 0) return false;
    switch (info.f_type) {
        case NFS_SUPER_MAGIC:
        case SMB_SUPER_MAGIC:
        case kCifsMagic:
        case kSmb2Magic:
        case kFuseMagic:
            return true;
        default:
            return false;
    }
}

}  // namespace

PosixChangeWatch::PosixChangeWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

PosixChangeWatch::~PosixChangeWatch() {
    End();
    if (fd_ >= 0) ::close(fd_);
}

void PosixChangeWatch::Drain() {
    alignas(inotify_event) char events[4096];
    for (;;) {
        ssize_t n = ::read(fd_, events, sizeof events);
        if (n <= 0 && !(n < 0 && errno == EINTR)) return;
    }
}

bool PosixChangeWatch::Begin(const std::string&, bool) {
    End();
    // Made again where the system refused it at first (its limit of instances reached).
    if (fd_ < 0) fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return false;
    Drain();
    watching_ = true;
    changed_ = false;
    return true;
}

bool PosixChangeWatch::WatchFolder(const std::string& prefix) {
    if (!watching_) return false;
    // Such a folder goes unwatched, checked by its time instead.
    if (SeesOnlyLocalChanges(prefix)) return false;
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
// tells its events from the others queued.
bool PosixChangeWatch::Absorb(const std::string& prefix) {
    if (changed_ || !watching_) return false;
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
