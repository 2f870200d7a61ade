#include "platform/posix/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/attributes.h"
#include "platform/posix/posix_error.h"
#include "platform/posix/posix_text_file.h"
#include "platform/wildcard.h"

namespace tumblot {
namespace {

constexpr int kSpecialAttributes = kAttrHidden | kAttrSystem | kAttrDirectory;
constexpr std::size_t kCopyBlock = 256 * 1024;
constexpr int kNotListed = -1;

bool IsDotName(std::string_view name) { return name == "." || name == ".."; }

bool IsHiddenName(std::string_view name) { return name.starts_with('.') && !IsDotName(name); }

// The line-based files of the system cannot hold such a name.
bool HoldsLineBreak(std::string_view name) {
    for (char c : name)
        if (c == '\r' || c == '\n') return true;
    return false;
}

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

int AttributesOfMode(mode_t mode, std::string_view name) {
    int attributes = kAttrNormal;
    if (S_ISDIR(mode)) attributes |= kAttrDirectory;
    if ((mode & S_IWUSR) == 0) attributes |= kAttrReadOnly;
    if (IsHiddenName(name)) attributes |= kAttrHidden;
    return attributes;
}

// The attributes of a directory entry, or kNotListed for an entry the listing leaves out.
int ListedAttributes(int folderFd, const dirent& entry, std::string_view name) {
    if (IsDotName(name) || HoldsLineBreak(name)) return kNotListed;
    int hidden = IsHiddenName(name) ? kAttrHidden : kAttrNormal;
    if (entry.d_type == DT_DIR) return kAttrDirectory | hidden;
    if (entry.d_type == DT_REG) return hidden;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return kNotListed;

    struct stat info;
    if (::fstatat(folderFd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) return kNotListed;
    if (S_ISLNK(info.st_mode)) {
        // A link counts as a file when its target is one; links to folders and dangling
        // links are left out.
        if (::fstatat(folderFd, entry.d_name, &info, 0) != 0 || !S_ISREG(info.st_mode))
            return kNotListed;
        return AttributesOfMode(info.st_mode, name);
    }
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return kNotListed;
    return AttributesOfMode(info.st_mode, name);
}

struct stat StatOrThrow(const std::string& path, Operation operation) {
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

// Writes all of data; false with errno set on failure.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A temporary file beside a target, removed again unless it has been renamed away.
class TemporaryBeside {
  public:
    explicit TemporaryBeside(const std::string& target)
        : path_(FolderOf(target) + "/.tumblot-XXXXXX") {
        fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
        if (fd_ < 0) throw ErrnoError(Operation::Copy, target, errno);
    }
    ~TemporaryBeside() {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(path_.c_str());
    }
    TemporaryBeside(const TemporaryBeside&) = delete;
    TemporaryBeside& operator=(const TemporaryBeside&) = delete;

    int fd() const { return fd_; }
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 || errno == EINTR;
    }
    bool RenameTo(const std::string& target) {
        renamed_ = ::rename(path_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

  private:
    std::string path_;
    int fd_ = -1;
    bool renamed_ = false;
};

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
        int attributes = ListedAttributes(::dirfd(directory_), *entry, name);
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

void PosixFileSystem::CopyFile(const std::string& source, const std::string& target) {
    // O_NONBLOCK keeps a FIFO from blocking the open; it is refused just below.
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.get() < 0) throw ErrnoError(Operation::Copy, source, errno);
    struct stat info;
    if (::fstat(in.get(), &info) != 0) throw ErrnoError(Operation::Copy, source, errno);
    if (S_ISDIR(info.st_mode)) throw ErrnoError(Operation::Copy, source, EISDIR);
    if (!S_ISREG(info.st_mode)) throw ErrnoError(Operation::Copy, source, EINVAL);

    TemporaryBeside temporary(target);
    std::vector<char> block(kCopyBlock);
    for (;;) {
        ssize_t n = ::read(in.get(), block.data(), block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ErrnoError(Operation::Copy, source, errno);
        if (n == 0) break;
        if (!WriteAll(temporary.fd(), block.data(), static_cast<std::size_t>(n)))
            throw ErrnoError(Operation::Copy, target, errno);
    }
    // The copy keeps the source's permissions, a read-only source giving a read-only copy.
    // Some file systems (shares mounted for a fixed owner) refuse the change; the contents
    // are what was asked for, so the copy goes on with the temporary's own permissions.
    static_cast<void>(::fchmod(temporary.fd(), info.st_mode & 0777));
    if (!temporary.Close()) throw ErrnoError(Operation::Copy, target, errno);
    if (!temporary.RenameTo(target)) throw ErrnoError(Operation::Copy, target, errno);
}

std::unique_ptr<TextWriter> PosixFileSystem::CreateTextFile(const std::string& path) {
    return std::make_unique<PosixTextWriter>(path);
}

std::unique_ptr<TextReader> PosixFileSystem::OpenTextFile(const std::string& path) {
    return std::make_unique<PosixTextReader>(path);
}

void PosixFileSystem::ReplaceFile(const std::string& source, const std::string& target) {
    if (::rename(source.c_str(), target.c_str()) != 0)
        throw ErrnoError(Operation::Rename, target, errno);
}

void PosixFileSystem::RemoveFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw ErrnoError(Operation::Create, path, errno);
}

}  // namespace tumblot
