// SPDX-License-Identifier: MIT
// A pass-through FUSE file system that answers each look-up and each listing late, as a
// share over a network does: `tumblot_slow_mount SOURCE MOUNTPOINT MICROSECONDS` mounts
// SOURCE read-only at MOUNTPOINT and serves it in the foreground until it is unmounted or
// sent SIGTERM. The kernel keeps the names and attributes it was told for a second and a
// folder's listing while the folder's time stands, as a network file system's client
// caches them; whatever it asks for again waits once more. Started and stopped by
// tumblot_bench. Written against the low-level interface, which passes the listing cache on.
#define FUSE_USE_VERSION 312
#include <dirent.h>
#include <fcntl.h>
#include <fuse_lowlevel.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/slow_mount_shape.h"

namespace {

using tumblot::bench::kSlowMountKeptSeconds;

// As many requests as this are answered at once, each its time late, as a network delays
// every request alike however many are on their way (libfuse serves 10 at a time unless
// told otherwise).
constexpr unsigned kMostThreads = 64;

long lateNanoseconds = 0;

void AnswerLate() {
    timespec late{lateNanoseconds / 1'000'000'000, lateNanoseconds % 1'000'000'000};
    while (::nanosleep(&late, &late) != 0 && errno == EINTR) {
    }
}

// The paths of the source by the inode numbers given to the kernel; never forgotten, as a
// bench's mount lives for a few runs.
class Inodes {
  public:
    explicit Inodes(std::string root) { Number(std::move(root)); }

    fuse_ino_t Number(const std::string& path) {
        std::lock_guard lock(mutex_);
        auto [at, added] = numbers_.emplace(path, paths_.size() + FUSE_ROOT_ID);
        if (added) paths_.push_back(path);
        return at->second;
    }
    std::string Path(fuse_ino_t number) {
        std::lock_guard lock(mutex_);
        return paths_[number - FUSE_ROOT_ID];
    }

  private:
    std::mutex mutex_;
    std::unordered_map<std::string, fuse_ino_t> numbers_;
    std::vector<std::string> paths_;
};

Inodes* inodes = nullptr;

struct Entry {
    std::string name;
    struct stat info;
};

void LookUp(fuse_req_t request, fuse_ino_t parent, const char* name) {
    AnswerLate();
    std::string path = inodes->Path(parent) + "/" + name;
    fuse_entry_param entry{};
    if (::lstat(path.c_str(), &entry.attr) != 0) {
        fuse_reply_err(request, errno);
        return;
    }
    entry.ino = inodes->Number(path);
    entry.attr.st_ino = entry.ino;
    entry.attr_timeout = kSlowMountKeptSeconds;
    entry.entry_timeout = kSlowMountKeptSeconds;
    fuse_reply_entry(request, &entry);
}

void GetAttributes(fuse_req_t request, fuse_ino_t ino, fuse_file_info*) {
    AnswerLate();
    struct stat info;
    if (::lstat(inodes->Path(ino).c_str(), &info) != 0) {
        fuse_reply_err(request, errno);
        return;
    }
    info.st_ino = ino;
    fuse_reply_attr(request, &info, kSlowMountKeptSeconds);
}

// The whole listing is taken at the opening; the kernel keeps it (cache_readdir).
void OpenFolder(fuse_req_t request, fuse_ino_t ino, fuse_file_info* file) {
    DIR* folder = ::opendir(inodes->Path(ino).c_str());
    if (folder == nullptr) {
        fuse_reply_err(request, errno);
        return;
    }
    auto* entries = new std::vector<Entry>;
    for (dirent* entry = ::readdir(folder); entry != nullptr; entry = ::readdir(folder)) {
        Entry taken{entry->d_name, {}};
        taken.info.st_ino = entry->d_ino;
        taken.info.st_mode = static_cast<mode_t>(DTTOIF(entry->d_type));
        entries->push_back(taken);
    }
    ::closedir(folder);
    file->fh = reinterpret_cast<std::uintptr_t>(entries);
    file->cache_readdir = 1;
    file->keep_cache = 1;
    fuse_reply_open(request, file);
}

void ReadFolder(fuse_req_t request, fuse_ino_t, size_t size, off_t offset, fuse_file_info* file) {
    if (offset == 0) AnswerLate();
    const auto& entries = *reinterpret_cast<std::vector<Entry>*>(file->fh);
    std::vector<char> buffer(size);
    size_t used = 0;
    for (auto at = static_cast<size_t>(offset); at < entries.size(); ++at) {
        size_t length =
            fuse_add_direntry(request, buffer.data() + used, size - used, entries[at].name.c_str(),
                              &entries[at].info, static_cast<off_t>(at + 1));
        if (length > size - used) break;
        used += length;
    }
    fuse_reply_buf(request, buffer.data(), used);
}

void ReleaseFolder(fuse_req_t request, fuse_ino_t, fuse_file_info* file) {
    delete reinterpret_cast<std::vector<Entry>*>(file->fh);
    fuse_reply_err(request, 0);
}

void Open(fuse_req_t request, fuse_ino_t ino, fuse_file_info* file) {
    if ((file->flags & O_ACCMODE) != O_RDONLY) {
        fuse_reply_err(request, EROFS);
        return;
    }
    int fd = ::open(inodes->Path(ino).c_str(), file->flags);
    if (fd < 0) {
        fuse_reply_err(request, errno);
        return;
    }
    file->fh = static_cast<std::uint64_t>(fd);
    fuse_reply_open(request, file);
}

void Read(fuse_req_t request, fuse_ino_t, size_t size, off_t offset, fuse_file_info* file) {
    std::vector<char> buffer(size);
    ssize_t read = ::pread(static_cast<int>(file->fh), buffer.data(), size, offset);
    if (read < 0) {
        fuse_reply_err(request, errno);
        return;
    }
    fuse_reply_buf(request, buffer.data(), static_cast<size_t>(read));
}

void Release(fuse_req_t request, fuse_ino_t, fuse_file_info* file) {
    ::close(static_cast<int>(file->fh));
    fuse_reply_err(request, 0);
}

void StatFileSystem(fuse_req_t request, fuse_ino_t) {
    struct statvfs info;
    if (::statvfs(inodes->Path(FUSE_ROOT_ID).c_str(), &info) != 0) {
        fuse_reply_err(request, errno);
        return;
    }
    fuse_reply_statfs(request, &info);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "tumblot_slow_mount SOURCE MOUNTPOINT MICROSECONDS\n");
        return 2;
    }
    Inodes paths(argv[1]);
    inodes = &paths;
    lateNanoseconds = std::atol(argv[3]) * 1000;
    fuse_lowlevel_ops operations{};
    operations.lookup = LookUp;
    operations.getattr = GetAttributes;
    operations.opendir = OpenFolder;
    operations.readdir = ReadFolder;
    operations.releasedir = ReleaseFolder;
    operations.open = Open;
    operations.read = Read;
    operations.release = Release;
    operations.statfs = StatFileSystem;
    char* arguments[] = {argv[0], const_cast<char*>("-o"),
                         const_cast<char*>("ro,fsname=tumblot-slow,subtype=slow")};
    fuse_args args = FUSE_ARGS_INIT(3, arguments);
    fuse_session* session = fuse_session_new(&args, &operations, sizeof operations, nullptr);
    if (session == nullptr) return 1;
    int status = 1;
    if (fuse_set_signal_handlers(session) == 0) {
        if (fuse_session_mount(session, argv[2]) == 0) {
            fuse_loop_config* config = fuse_loop_cfg_create();
            fuse_loop_cfg_set_max_threads(config, kMostThreads);
            status = fuse_session_loop_mt(session, config);
            fuse_loop_cfg_destroy(config);
            fuse_session_unmount(session);
        }
        fuse_remove_signal_handlers(session);
    }
    fuse_session_destroy(session);
    return status == 0 ? 0 : 1;
}
