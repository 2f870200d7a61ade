// SPDX-License-Identifier: MIT
#include "platform/posix/posix_file_system.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

#include "platform/attributes.h"
#include "platform/path_guard.h"
#include "platform/posix/posix_entries.h"
#include "platform/posix/posix_error.h"
#include "platform/posix/posix_mount_rules.h"
#include "platform/posix/posix_text_file.h"
#include "platform/wildcard.h"

namespace tumblot {
namespace {

constexpr int kSpecialAttributes = kAttrHidden | kAttrSystem | kAttrDirectory;
constexpr std::size_t kCopyBlock = 256 * 1024;
// As many links in a chain as the kernel follows itself.
constexpr int kLinkHops = 40;

std::string_view BaseName(std::string_view path) {
    std::size_t last = path.rfind('/');
    return last == std::string_view::npos ? path : path.substr(last + 1);
}

std::string FolderOf(const std::string& path) {
    std::size_t last = path.rfind('/');
    if (last == std::string::npos) return ".";
    if (last == 0) return "/";
    return path.substr(0, last);
}

// The file systems of sticks and Windows disks, as statfs names them; the kernel's
// headers lack the two NTFS drivers' numbers.
constexpr std::array<long, 4> kReservingFileSystems = {
    MSDOS_SUPER_MAGIC, EXFAT_SUPER_MAGIC, 0x5346544e /* ntfs */, 0x7366746e /* ntfs3 */};

// The error of a copy that could not be put in place under the target's name. FAT, exFAT
// and NTFS drivers refuse a name they cannot keep with EINVAL or EILSEQ; the FUSE exFAT
// driver says ENOENT, which means a refused name only while the folder is there.
PlatformError PlacingError(const std::string& target, int error) {
    struct stat folder;
    bool refused = error == EINVAL || error == EILSEQ ||
                   (error == ENOENT && ::stat(FolderOf(target).c_str(), &folder) == 0 &&
                    S_ISDIR(folder.st_mode));
    return PlatformError(Operation::Copy, target, std::strerror(error),
                         refused ? Failure::NameRefused : Failure::Other);
}

// The error of a write into the copy: EFBIG says the file is too large for the target's
// file system (FAT32 ends at 4 GB), a disk that is full says ENOSPC.
PlatformError WritingError(const std::string& target, int error) {
    return PlatformError(Operation::Copy, target, std::strerror(error),
                         error == EFBIG ? Failure::TooLarge : Failure::Other);
}

struct stat StatOrThrow(const std::string& path, Operation operation) {
    RefuseNulPath(operation, path);
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) throw ErrnoError(operation, path, errno);
    return info;
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// The name of a hidden file beside a target, its six X for mkostemp to fill in.
std::string HiddenTemplateBeside(const std::string& target) {
    return FolderOf(target) + "/.tumblot-XXXXXX";
}

// A hidden name beside a target, filled in as mkostemp would.
std::string HiddenNameBeside(const std::string& target) {
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string name = HiddenTemplateBeside(target);
    for (std::size_t i = name.size() - 6; i < name.size(); ++i) name[i] = kLetters[pick(random)];
    return name;
}

// A file opened with O_TMPFILE is linked into place through its /proc/self/fd entry.
bool CanLinkUnnamedFiles() {
    static const bool canLink = ::access("/proc/self/fd", X_OK) == 0;
    return canLink;
}

// The copy in progress, in the target's folder. Where the file system allows it, the file
// has no name until it is whole (O_TMPFILE), so a copy that is killed on the way leaves
// nothing behind; elsewhere it is a hidden ".tumblot-XXXXXX" file, removed again when the
// copy fails.
class CopyInProgress {
  public:
    explicit CopyInProgress(const std::string& target) {
        if (CanLinkUnnamedFiles())
            fd_ = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        // Refused (a file system without unnamed files, an old kernel): a named one.
        if (fd_ < 0) {
            named_ = HiddenTemplateBeside(target);
            fd_ = ::mkostemp(named_.data(), O_CLOEXEC);
            if (fd_ < 0) throw ErrnoError(Operation::Copy, target, errno);
        }
    }
    // Removes the copy unless it is in place.
    ~CopyInProgress() {
        if (fd_ >= 0) ::close(fd_);
        if (!named_.empty()) ::unlink(named_.c_str());
    }
    CopyInProgress(const CopyInProgress&) = delete;
    CopyInProgress& operator=(const CopyInProgress&) = delete;

    int fd() const { return fd_; }

    // Puts the whole copy under the target's name, replacing what stands there in one
    // step, and closes it; false with errno set when that fails. An unnamed file is
    // linked in while still open (through its descriptor); a named one is closed first,
    // so a close that reports a late write error keeps it from replacing anything.
    bool PlaceAt(const std::string& target) {
        if (named_.empty() && !GiveName(target)) return false;
        // On failure the destructor removes the file under the name it has by then.
        if (!CloseFile()) return false;
        if (named_ != target && ::rename(named_.c_str(), target.c_str()) != 0) return false;
        named_.clear();
        return true;
    }

  private:
    // Links the unnamed file in: straight under the target's name when that is free, or
    // else under a hidden name for the rename to put over the target (a link cannot
    // replace anything).
    bool GiveName(const std::string& target) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        auto linkAs = [&self](const std::string& name) {
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        };
        if (linkAs(target)) {
            named_ = target;
            return true;
        }
        for (int attempt = 0; errno == EEXIST && attempt < kNamingAttempts; ++attempt) {
            std::string hidden = HiddenNameBeside(target);
            if (linkAs(hidden)) {
                named_ = std::move(hidden);
                return true;
            }
        }
        return false;
    }

    bool CloseFile() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 || errno == EINTR;
    }

    static constexpr int kNamingAttempts = 100;
    std::string named_;  // the file's name while it has one and is not yet in place
    int fd_ = -1;
};

// Writes all of data at offset; false with errno set on failure.
bool WriteAllAt(int fd, const char* data, std::size_t size, off_t offset) {
    while (size > 0) {
        ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

// Copies ranges of one file into the same offsets of another, in pieces of at most
// kCopyPieceBytes, calling the piece handler between two pieces. copy_file_range lets the
// kernel move the bytes (and a file system that can share blocks share them). Where it
// refuses these two files (EXDEV, EINVAL, ENOSYS, EOPNOTSUPP and the like) or gives no
// bytes where the source still has some (the kernel's own files), pread and pwrite go on
// from there: they meet the end of the file, or the error to report, themselves.
class PieceCopy {
  public:
    PieceCopy(int in, int out, const std::string& source, const std::string& target,
              const BetweenCopyPieces& betweenPieces)
        : in_(in), out_(out), source_(source), target_(target), betweenPieces_(betweenPieces) {}

    // Copies [from, to); returns where it stopped: to, or the end of the source if that
    // comes first.
    off_t CopyRange(off_t from, off_t to) {
        while (from < to) {
            off_t piece = std::min<off_t>(to - from, kCopyPieceBytes);
            std::size_t copied = CopyPiece(from, static_cast<std::size_t>(piece));
            if (copied == 0) break;
            from += static_cast<off_t>(copied);
        }
        return from;
    }

    // Copies from `from` until the source ends. The first look is no piece of its own:
    // usually the source ends right there.
    void CopyToEnd(off_t from) {
        bool first = true;
        while (std::size_t copied = CopyPiece(from, kCopyPieceBytes, !first)) {
            from += static_cast<off_t>(copied);
            first = false;
        }
    }

  private:
    // Up to length bytes at offset; 0 at the end of the source. The piece handler runs
    // first, unless this is the first piece or the caller says it is none.
    std::size_t CopyPiece(off_t offset, std::size_t length, bool isPiece = true) {
        if (isPiece && piecesStarted_++ > 0 && betweenPieces_) betweenPieces_();
        while (kernelCopy_) {
            loff_t inOffset = offset;
            loff_t outOffset = offset;
            ssize_t n = ::copy_file_range(in_, &inOffset, out_, &outOffset, length, 0);
            if (n > 0) return static_cast<std::size_t>(n);
            if (n < 0 && errno == EINTR) continue;
            kernelCopy_ = false;
        }
        if (block_.empty()) block_.resize(kCopyBlock);
        std::size_t done = 0;
        while (done < length) {
            ssize_t n = ::pread(in_, block_.data(), std::min(block_.size(), length - done),
                                offset + static_cast<off_t>(done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw ErrnoError(Operation::Copy, source_, errno);
            if (n == 0) break;
            if (!WriteAllAt(out_, block_.data(), static_cast<std::size_t>(n),
                            offset + static_cast<off_t>(done)))
                throw WritingError(target_, errno);
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

    int in_;
    int out_;
    const std::string& source_;
    const std::string& target_;
    const BetweenCopyPieces& betweenPieces_;
    bool kernelCopy_ = true;
    int piecesStarted_ = 0;
    std::vector<char> block_;
};

// Whether a file may hold holes: its blocks cover less than its length. Only then are its
// holes looked for, as cp --sparse=auto does.
bool MayHoldHoles(const struct stat& info) {
    return static_cast<off_t>(info.st_blocks) * 512 < info.st_size;
}

// Copies in, `size` bytes long when opened, into the empty out. The data of a file with
// holes is found with SEEK_DATA and SEEK_HOLE and copied alone, so the holes stay holes
// in the copy; where the file system cannot tell (an error other than ENXIO), the rest is
// copied whole. The copy is then given the source's length, which also makes a hole at
// the end, and takes what the source holds beyond that length (a file that has grown, or
// one of the kernel's files that reports no size).
void CopyContents(int in, int out, const struct stat& info, const std::string& source,
                  const std::string& target, const BetweenCopyPieces& betweenPieces) {
    PieceCopy copy(in, out, source, target, betweenPieces);
    off_t size = info.st_size;
    off_t offset = 0;
    bool findHoles = MayHoldHoles(info);
    while (offset < size) {
        off_t data = findHoles ? ::lseek(in, offset, SEEK_DATA) : offset;
        if (data < 0 && errno == ENXIO) break;  // only a hole is left
        if (data < 0) {
            findHoles = false;
            continue;
        }
        if (data >= size) break;
        off_t hole = findHoles ? ::lseek(in, data, SEEK_HOLE) : size;
        if (hole < 0 || hole > size) hole = size;
        offset = copy.CopyRange(data, hole);
        // The source ended early: it has shrunk since it was opened.
        if (offset < hole) size = offset;
    }
    // The copy, new and empty, is as long as its data already unless a hole ends it: the
    // length is set only then, sparing a stick's driver one more change of the file.
    if (offset < size && ::ftruncate(out, size) != 0) throw WritingError(target, errno);
    copy.CopyToEnd(size);
}

}  // namespace

PosixFileSystem::~PosixFileSystem() { CloseDirectory(); }

void PosixFileSystem::CloseDirectory() {
    if (directory_ != nullptr) ::closedir(directory_);
    directory_ = nullptr;
}

std::string PosixFileSystem::FirstName(const std::string& pattern, int admittedAttributes) {
    CloseDirectory();
    listing_ = false;
    dotsToOffer_ = 0;
    lastAttributes_ = -1;

    std::size_t split = pattern.rfind('/');
    std::size_t nameStart = split == std::string::npos ? 0 : split + 1;
    folder_.assign(pattern, 0, nameStart);
    namePattern_.assign(pattern, nameStart);
    admitted_ = admittedAttributes;
    // A name pattern holding a NUL stands for no name: refused with the folder, as
    // Windows refuses it.
    RefuseNulPath(Operation::List, pattern);
    // The usual patterns match every name; the folder walk lists with them all the time.
    matchesEveryName_ = namePattern_.empty() || namePattern_ == "*" || namePattern_ == "*.*";

    directory_ = ::opendir(folder_.empty() ? "." : folder_.c_str());
    if (directory_ == nullptr) {
        // A folder that does not exist lists nothing.
        if (errno == ENOENT || errno == ENOTDIR) return NextMatch();
        throw ErrnoError(Operation::List, folder_, errno);
    }
    listing_ = true;
    dotsToOffer_ = folder_ == "/" ? 0 : 2;
    return NextMatch();
}

// The entry judged as the listing judges it (a link by its target, special files left
// out), by one look-up of the name in its folder.
bool PosixFileSystem::ListsExactName(const std::string& folder, const std::string& name,
                                     int admittedAttributes) {
    if (HoldsNul(folder) || HoldsNul(name) || name.find('/') != std::string::npos) return false;
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const int attributes = ListedAttributes(fd, DT_UNKNOWN, name.c_str());
    ::close(fd);
    return attributes != kNotListed && (attributes & kSpecialAttributes & ~admittedAttributes) == 0;
}

std::string PosixFileSystem::NextName() {
    if (!listing_) throw PlatformError(Operation::List, folder_, "no listing is in progress");
    return NextMatch();
}

void PosixFileSystem::EndListing() {
    CloseDirectory();
    listing_ = false;
    dotsToOffer_ = 0;
    lastAttributes_ = -1;
}

bool PosixFileSystem::Admits(int attributes) const {
    return (attributes & kSpecialAttributes & ~admitted_) == 0;
}

std::string PosixFileSystem::NextMatch() {
    while (dotsToOffer_ > 0) {
        std::string_view dots = dotsToOffer_-- == 2 ? "." : "..";
        if (Admits(kAttrDirectory) && MatchesWildcard(dots, namePattern_)) {
            lastName_.assign(dots);
            lastAttributes_ = kAttrDirectory;
            return lastName_;
        }
    }
    while (directory_ != nullptr) {
        // readdir gives NULL both at the end and on an error; only errno tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(directory_);
        if (entry == nullptr) {
            int error = errno;
            CloseDirectory();
            if (error != 0) {
                listing_ = false;
                throw ErrnoError(Operation::List, folder_, error);
            }
            break;
        }
        std::string_view name(entry->d_name);
        int attributes = ListedAttributes(::dirfd(directory_), entry->d_type, entry->d_name);
        if (attributes == kNotListed || !Admits(attributes)) continue;
        if (!matchesEveryName_ && !MatchesWildcard(name, namePattern_)) continue;
        lastName_.assign(name);
        lastAttributes_ = attributes;
        return lastName_;
    }
    // The listing has ended: asking again is an error.
    listing_ = false;
    return {};
}

bool PosixFileSystem::IsLastListed(const std::string& path) const {
    return lastAttributes_ >= 0 && path.size() == folder_.size() + lastName_.size() &&
           path.compare(0, folder_.size(), folder_) == 0 &&
           path.compare(folder_.size(), std::string::npos, lastName_) == 0;
}

int PosixFileSystem::Attributes(const std::string& path) {
    if (IsLastListed(path)) return lastAttributes_;
    return AttributesOfMode(StatOrThrow(path, Operation::ReadAttributes).st_mode, BaseName(path));
}

std::int64_t PosixFileSystem::FileLength(const std::string& path) {
    return static_cast<std::int64_t>(StatOrThrow(path, Operation::ReadLength).st_size);
}

void PosixFileSystem::CopyFile(const std::string& source, const std::string& target,
                               const BetweenCopyPieces& betweenPieces) {
    RefuseNulPath(Operation::Copy, source);
    RefuseNulPath(Operation::Copy, target);
    // O_NONBLOCK keeps a FIFO from blocking the open; it is refused just below.
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.get() < 0) throw ErrnoError(Operation::Copy, source, errno);
    struct stat info;
    if (::fstat(in.get(), &info) != 0) throw ErrnoError(Operation::Copy, source, errno);
    if (S_ISDIR(info.st_mode)) throw ErrnoError(Operation::Copy, source, EISDIR);
    if (!S_ISREG(info.st_mode)) throw ErrnoError(Operation::Copy, source, EINVAL);

    CopyInProgress copy(target);
    CopyContents(in.get(), copy.fd(), info, source, target, betweenPieces);
    // The copy keeps the source's permissions, a read-only source giving a read-only copy,
    // and its modification time, as a copy on Windows does. Some file systems (shares
    // mounted for a fixed owner) refuse such changes; the contents are what was asked
    // for, so the copy goes on with its own permissions and time.
    static_cast<void>(::fchmod(copy.fd(), info.st_mode & 0777));
    const timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
    static_cast<void>(::futimens(copy.fd(), times));
    if (!copy.PlaceAt(target)) throw PlacingError(target, errno);
}

bool PosixFileSystem::RefusesReservedNames(const std::string& folder) {
    struct statfs info;
    if (HoldsNul(folder)) return false;
    if (::statfs(folder.c_str(), &info) != 0) return false;
    if (std::find(kReservingFileSystems.begin(), kReservingFileSystems.end(), info.f_type) !=
        kReservingFileSystems.end())
        return true;
    // What a FUSE driver serves shows only in the mount table.
    struct stat status;
    return info.f_type == FUSE_SUPER_MAGIC && ::stat(folder.c_str(), &status) == 0 &&
           FolderKeepsNamesAsFat(status.st_dev);
}

void PosixFileSystem::CreateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0) return;
    const int error = errno;
    struct stat info;
    if (error == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return;
    throw ErrnoError(Operation::Create, path, error);
}

VolumeSpace PosixFileSystem::SpaceOf(const std::string& folder) {
    struct statvfs info;
    if (::statvfs(folder.c_str(), &info) != 0)
        throw ErrnoError(Operation::ReadAttributes, folder, errno);
    const auto block = static_cast<std::int64_t>(info.f_frsize != 0 ? info.f_frsize : info.f_bsize);
    const auto blocks = static_cast<std::int64_t>(info.f_bavail);
    const std::int64_t most =
        std::numeric_limits<std::int64_t>::max() / std::max<std::int64_t>(block, 1);
    return {std::min(blocks, most) * block, std::max<std::int64_t>(block, 1)};
}

std::unique_ptr<TextWriter> PosixFileSystem::CreateTextFile(const std::string& path) {
    RefuseNulPath(Operation::Create, path);
    return std::make_unique<PosixTextWriter>(path);
}

std::unique_ptr<TextReader> PosixFileSystem::OpenTextFile(const std::string& path) {
    RefuseNulPath(Operation::Open, path);
    return std::make_unique<PosixTextReader>(path);
}

std::string PosixFileSystem::ResolveLink(const std::string& path) {
    RefuseNulPath(Operation::ReadAttributes, path);
    std::string current = path;
    // Linux keeps a link's text shorter than PATH_MAX.
    std::vector<char> target(PATH_MAX);
    for (int hop = 0; hop < kLinkHops; ++hop) {
        struct stat info;
        // Whatever cannot be read here (a missing file, a folder without access) is
        // taken as it stands; writing it reports the reason.
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) == target.size())
            throw ErrnoError(Operation::ReadAttributes, current, n < 0 ? errno : ENAMETOOLONG);
        std::string next(target.data(), static_cast<std::size_t>(n));
        current = next.starts_with('/') ? next : FolderOf(current) + "/" + next;
    }
    throw ErrnoError(Operation::ReadAttributes, path, ELOOP);
}

void PosixFileSystem::ReplaceFile(const std::string& source, const std::string& target) {
    RefuseNulPath(Operation::Rename, source);
    RefuseNulPath(Operation::Rename, target);
    if (::rename(source.c_str(), target.c_str()) != 0)
        throw ErrnoError(Operation::Rename, target, errno);
}

void PosixFileSystem::RemoveFile(const std::string& path) {
    RefuseNulPath(Operation::Remove, path);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw ErrnoError(Operation::Remove, path, errno);
}

namespace {

// The lock goes with the open file: closing it, or the end of the process, ends the claim.
class FlockClaim : public FileClaim {
  public:
    explicit FlockClaim(int fd) : fd_(fd) {}
    ~FlockClaim() override { ::close(fd_); }
    FlockClaim(const FlockClaim&) = delete;
    FlockClaim& operator=(const FlockClaim&) = delete;

  private:
    int fd_;
};

}  // namespace

std::unique_ptr<FileClaim> PosixFileSystem::ClaimFile(const std::string& path) {
    RefuseNulPath(Operation::Create, path);
    // Not emptied: the holder of a claim may be writing the file.
    int fd = OpenInPlaceOfLink(path, O_RDWR);
    int result;
    while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result == 0) return std::make_unique<FlockClaim>(fd);
    int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return nullptr;
    throw ErrnoError(Operation::Create, path, error);
}

}  // namespace tumblot
