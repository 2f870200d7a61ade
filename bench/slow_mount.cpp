// SPDX-License-Identifier: MIT
// A pass-through FUSE file system that answers each look-up and each listing late, as a
// share over a network does: `tumblot_slow_mount SOURCE MOUNTPOINT MICROSECONDS` mounts
// SOURCE read-only at MOUNTPOINT and serves it in the foreground until it is unmounted or
// unmounted or sent SIGTERM. The kernel keeps the names and attributes it was told for a
// second, as a network file system's client does; a folder's listing it asks for again at
// every opening (libfuse 3.14's high-level interface passes no listing cache to the
// kernel), each time late. Started and stopped by tumblot_bench.
#define FUSE_USE_VERSION 31
#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string source;
long lateNanoseconds = 0;

void AnswerLate() {
    timespec late{lateNanoseconds / 1'000'000'000, lateNanoseconds % 1'000'000'000};
    while (::nanosleep(&late, &late) != 0 && errno == EINTR) {
    }
}

std::string Source(const char* path) { return source + path; }

void* Init(fuse_conn_info*, fuse_config* config) {
    config->entry_timeout = 1;
    config->attr_timeout = 1;
    config->negative_timeout = 1;
    config->use_ino = 1;
    return nullptr;
}

int GetAttributes(const char* path, struct stat* info, fuse_file_info*) {
    AnswerLate();
    return ::lstat(Source(path).c_str(), info) == 0 ? 0 : -errno;
}

int OpenFolder(const char* path, fuse_file_info* file) {
    DIR* folder = ::opendir(Source(path).c_str());
    if (folder == nullptr) return -errno;
    file->fh = reinterpret_cast<std::uintptr_t>(folder);
    return 0;
}

int ReadFolder(const char*, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info* file,
               fuse_readdir_flags) {
    AnswerLate();
    DIR* folder = reinterpret_cast<DIR*>(file->fh);
    ::rewinddir(folder);
    for (dirent* entry = ::readdir(folder); entry != nullptr; entry = ::readdir(folder)) {
        struct stat info {};
        info.st_ino = entry->d_ino;
        info.st_mode = static_cast<mode_t>(DTTOIF(entry->d_type));
        if (fill(buffer, entry->d_name, &info, 0, static_cast<fuse_fill_dir_flags>(0)) != 0) break;
    }
    return 0;
}

int ReleaseFolder(const char*, fuse_file_info* file) {
    ::closedir(reinterpret_cast<DIR*>(file->fh));
    return 0;
}

int Open(const char* path, fuse_file_info* file) {
    if ((file->flags & O_ACCMODE) != O_RDONLY) return -EROFS;
    int fd = ::open(Source(path).c_str(), file->flags);
    if (fd < 0) return -errno;
    file->fh = static_cast<std::uint64_t>(fd);
    return 0;
}

int Read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file) {
    ssize_t read = ::pread(static_cast<int>(file->fh), buffer, size, offset);
    return read < 0 ? -errno : static_cast<int>(read);
}

int Release(const char*, fuse_file_info* file) {
    ::close(static_cast<int>(file->fh));
    return 0;
}

int StatFileSystem(const char*, struct statvfs* info) {
    return ::statvfs(source.c_str(), info) == 0 ? 0 : -errno;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "tumblot_slow_mount SOURCE MOUNTPOINT MICROSECONDS\n");
        return 2;
    }
    source = argv[1];
    lateNanoseconds = std::atol(argv[3]) * 1000;
    fuse_operations operations{};
    operations.init = Init;
    operations.getattr = GetAttributes;
    operations.opendir = OpenFolder;
    operations.readdir = ReadFolder;
    operations.releasedir = ReleaseFolder;
    operations.open = Open;
    operations.read = Read;
    operations.release = Release;
    operations.statfs = StatFileSystem;
    char* arguments[] = {argv[0], argv[2], const_cast<char*>("-f"), const_cast<char*>("-o"),
                         const_cast<char*>("ro,fsname=tumblot-slow,subtype=slow")};
    return fuse_main(5, arguments, &operations, nullptr);
}
