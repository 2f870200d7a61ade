// SPDX-License-Identifier: MIT
#include "platform/posix/posix_folder_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/attributes.h"
#include "platform/path_guard.h"
#include "platform/posix/posix_entries.h"
#include "platform/posix/posix_error.h"
#include "platform/wildcard.h"

namespace tumblot {
namespace {

constexpr std::size_t kBufferBytes = 32 * 1024;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr int kStampFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr std::size_t kMostStamps = 32768;
constexpr std::int64_t kNanoseconds = 1'000'000'000;
// Local file systems stamp changes from the kernel's coarse clock, which lags the real
// one by at most a tick (10 ms at the slowest tick rate); twice that leaves a margin.
constexpr std::int64_t kLocalGranularity = 20'000'000;
// Anything else (FAT's 2 s, FUSE and network file systems that stamp as they please).
constexpr std::int64_t kOtherGranularity = 2 * kNanoseconds;
// The first batch of a folder's entries comes from the cache in a few microseconds, about
// 10 ns per byte returned; from the disk it takes tens to hundreds of microseconds. Timed
// against these two here (ext4 on a virtual disk, the machine busy), about one warm
// folder in 1,000 reads that slowly, and nearly every cold one. Many such waits start the
// read-ahead; the odd one (the thread preempted, say) does not.
constexpr std::int64_t kDiskWait = 40'000;
constexpr std::int64_t kDiskWaitPerByte = 30;
constexpr int kDiskWaitsBeforeReadAhead = 16;

bool IsLocalWithFineTimes(long type) {
    switch (type) {
        case EXT4_SUPER_MAGIC:  // ext2 and ext3 as well
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case TMPFS_MAGIC:
        case F2FS_SUPER_MAGIC:
            return true;
        default:
            return false;
    }
}

// The file systems whose folders answer from elsewhere, each look-up and listing a round
// trip to a server or a daemon: NFS (nfs and nfs4), SMB (smbfs, cifs, smb3) and FUSE.
bool AnswersLate(long type) {
    switch (type) {
        case NFS_SUPER_MAGIC:
        case SMB_SUPER_MAGIC:
        case CIFS_SUPER_MAGIC:
        case SMB2_SUPER_MAGIC:
        case FUSE_SUPER_MAGIC:
            return true;
        default:
            return false;
    }
}

// The type of the file system holding the folder; 0 where it cannot be told (the folder
// is missing, say), which reads as a local disk.
long FileSystemTypeAt(const std::string& prefix) {
    struct statfs info;
    return ::statfs(prefix.c_str(), &info) == 0 ? static_cast<long>(info.f_type) : 0;
}

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * kNanoseconds + time.tv_nsec;
}

std::int64_t MonotonicNanoseconds() {
    timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return Nanoseconds(now);
}

bool MeansNoFolder(int error) { return error == ENOENT || error == ENOTDIR; }

// Half the descriptors the process may open now, so that stamps never starve the rest of
// it; asked as a run's stamping starts, so a limit raised at start (or lowered since)
// counts.
std::size_t StampBudget() {
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kMostStamps;
    return std::min<std::size_t>(kMostStamps, limit.rlim_cur / 2);
}

}  // namespace

ReadAheadPlan ReadAheadPlanFor(long fileSystemType) {
    if (AnswersLate(fileSystemType)) return {true, PosixReadAhead::kShareThreads};
    return {};
}

PosixFolderReader::PosixFolderReader(ReadAhead readAhead, std::optional<int> readAheadThreads)
    : buffer_(kBufferBytes), readAheadWhen_(readAhead), readAheadThreads_(readAheadThreads) {}

PosixFolderReader::~PosixFolderReader() { Release(); }

void PosixFolderReader::BeginTree(const std::string& rootPrefix) {
    EndTree();
    if (readAheadWhen_ == ReadAhead::Never) return;
    tree_ = rootPrefix;
    ReadAheadPlan plan = ReadAheadPlanFor(FileSystemTypeAt(rootPrefix));
    treeThreads_ = readAheadThreads_.value_or(plan.threads);
    if (readAheadWhen_ == ReadAhead::AtOnce || plan.atOnce) StartReadAhead();
}

void PosixFolderReader::StartReadAhead() {
    readAhead_ = std::make_unique<PosixReadAhead>(*tree_, treeThreads_);
}

void PosixFolderReader::EndTree() {
    readAhead_.reset();
    tree_.reset();
    diskWaits_ = 0;
}

ssize_t PosixFolderReader::ReadBatch(int fd, std::int64_t timedFrom) {
    ssize_t size = ::getdents64(fd, buffer_.data(), buffer_.size());
    if (timedFrom > 0 && size > 0 &&
        MonotonicNanoseconds() - timedFrom > kDiskWait + size * kDiskWaitPerByte)
        NoteDiskWait();
    return size;
}

// On a warm cache the read-ahead would only compete with the count for the same cached
// entries, so it starts once the count has waited for the disk.
void PosixFolderReader::NoteDiskWait() {
    if (++diskWaits_ == kDiskWaitsBeforeReadAhead) StartReadAhead();
}

void PosixFolderReader::Release() {
    PopTo(0);
    for (const auto& [prefix, fd] : stamps_) ::close(fd);
    stamps_.clear();
}

void PosixFolderReader::DropStampsBelow(const std::string& prefix) {
    for (auto stamp = stamps_.begin(); stamp != stamps_.end();) {
        if (stamp->first.size() > prefix.size() && stamp->first.starts_with(prefix)) {
            ::close(stamp->second);
            stamp = stamps_.erase(stamp);
        } else {
            ++stamp;
        }
    }
}

void PosixFolderReader::PopTo(std::size_t size) {
    while (held_.size() > size) {
        ::close(held_.back().fd);
        held_.pop_back();
    }
}

int PosixFolderReader::Push(std::string prefix, int fd) {
    if (fd >= 0) held_.push_back({std::move(prefix), fd});
    return fd;
}

int PosixFolderReader::Open(const std::string& path, std::size_t length) {
    auto holds = [&](const Held& held) {
        return held.prefix.size() <= length &&
               path.compare(0, held.prefix.size(), held.prefix) == 0;
    };
    std::size_t keep = held_.size();
    while (keep > 0 && !holds(held_[keep - 1])) --keep;
    // A folder held already is taken as it is, the folders held below it staying open for
    // the walk's way back down.
    if (keep > 0 && held_[keep - 1].prefix.size() == length) return held_[keep - 1].fd;
    PopTo(keep);
    if (held_.empty())
        return Push(path.substr(0, length), ::open(path.substr(0, length).c_str(), kFolderFlags));
    // One openat per name below the deepest held folder.
    while (held_.back().prefix.size() < length) {
        std::size_t start = held_.back().prefix.size();
        std::size_t end = path.find('/', start);
        if (end == std::string::npos || end > length) end = length;
        std::string name = path.substr(start, end - start);
        int fd = ::openat(held_.back().fd, name.c_str(), kFolderFlags);
        if (fd < 0 && (errno == EMFILE || errno == ENFILE)) {
            // Out of descriptors: let go of the held ones and take the whole path.
            Release();
            return Push(path.substr(0, length),
                        ::open(path.substr(0, length).c_str(), kFolderFlags));
        }
        if (fd < 0) return -1;
        Push(path.substr(0, end + 1), fd);
    }
    return held_.back().fd;
}

std::int64_t PosixFolderReader::GranularityOf(int fd, dev_t device) {
    if (lastGranularity_ < 0 || device != lastDevice_) {
        struct statfs info;
        lastDevice_ = device;
        lastGranularity_ = ::fstatfs(fd, &info) == 0 && IsLocalWithFineTimes(info.f_type)
                               ? kLocalGranularity
                               : kOtherGranularity;
    }
    return lastGranularity_;
}

// The clock is read before the folder's time, so whatever changes after that reading is
// stamped no earlier than the clock showed, less the coarse clock's lag.
std::optional<FolderTime> PosixFolderReader::ReadFolder(const std::string& prefix,
                                                        const std::string& namePattern,
                                                        const EntryStep& take) {
    RefuseNulPath(Operation::List, prefix + namePattern);
    if (!stamps_.empty()) DropStampsBelow(prefix);
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The wait timed runs from the opening: on a cold disk or a share, finding the folder
    // waits as much as its first entries.
    const std::int64_t timedFrom = tree_ && !readAhead_ ? MonotonicNanoseconds() : 0;
    int fd = Open(prefix, prefix.size());
    if (fd < 0) {
        if (MeansNoFolder(errno)) return std::nullopt;
        throw ErrnoError(Operation::List, prefix, errno);
    }
    struct stat info;
    std::optional<FolderTime> time;
    if (::fstat(fd, &info) == 0)
        time =
            FolderTime{Nanoseconds(info.st_mtim), Nanoseconds(now), GranularityOf(fd, info.st_dev)};
    if (::lseek(fd, 0, SEEK_SET) != 0) throw ErrnoError(Operation::List, prefix, errno);
    bool everyName = namePattern.empty() || namePattern == "*" || namePattern == "*.*";
    for (bool first = true;; first = false) {
        ssize_t size = ReadBatch(fd, first ? timedFrom : 0);
        if (size < 0 && errno == EINTR) continue;
        if (size < 0) throw ErrnoError(Operation::List, prefix, errno);
        if (size == 0) return time;
        for (ssize_t offset = 0; offset < size;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer_.data() + offset);
            offset += entry->d_reclen;
            int attributes = ListedAttributes(fd, entry->d_type, entry->d_name);
            if (attributes == kNotListed) continue;
            if ((attributes & kAttrDirectory) != 0) {
                if (IsEnteredFolder(attributes)) take(entry->d_name, Kind::Subfolder);
            } else if (everyName || MatchesWildcard(entry->d_name, namePattern)) {
                take(entry->d_name, Kind::File);
            }
        }
    }
}

bool PosixFolderReader::StatFolder(const std::string& prefix, struct stat& info) {
    auto stamp = stamps_.find(prefix);
    if (stamp != stamps_.end()) return ::fstat(stamp->second, &info) == 0 && info.st_nlink > 0;
    std::size_t parentEnd = prefix.size() > 1 ? prefix.rfind('/', prefix.size() - 2) : 0;
    bool throughParent = parentEnd != std::string::npos && parentEnd > 0 && !held_.empty() &&
                         prefix.starts_with(held_.front().prefix) && prefix != held_.front().prefix;
    if (!throughParent) {
        int fd = Open(prefix, prefix.size());
        return fd >= 0 && ::fstat(fd, &info) == 0;
    }
    int parent = Open(prefix, parentEnd + 1);
    if (parent < 0) return false;
    name_.assign(prefix, parentEnd + 1, prefix.size() - parentEnd - 2);
    if (stamps_.empty()) stampBudget_ = StampBudget();
    if (stamps_.size() < stampBudget_) {
        int fd = ::openat(parent, name_.c_str(), kStampFlags);
        if (fd >= 0) {
            stamps_.emplace(prefix, fd);
            return ::fstat(fd, &info) == 0;
        }
        if (errno != EMFILE && errno != ENFILE) return false;
    }
    return ::fstatat(parent, name_.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<FolderTime> PosixFolderReader::TimeOfFolder(const std::string& prefix) {
    if (HoldsNul(prefix)) return std::nullopt;
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    struct stat info;
    if (!StatFolder(prefix, info) || !S_ISDIR(info.st_mode)) return std::nullopt;
    // The granularity is that of the reading the time is compared with.
    return FolderTime{Nanoseconds(info.st_mtim), Nanoseconds(now), 0};
}

}  // namespace tumblot
