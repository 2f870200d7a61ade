// SPDX-License-Identifier: MIT
#include "platform/posix/posix_text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/posix/posix_error.h"

namespace tumblot {
namespace {

constexpr std::size_t kReadBlock = 64 * 1024;

constexpr int kLinkRemovalAttempts = 8;

// Clears O_NONBLOCK again once the file is open, so reads and writes block as usual.
int Blocking(int fd, const std::string& path, Operation operation) {
    int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        int error = errno;
        ::close(fd);
        throw ErrnoError(operation, path, error);
    }
    return fd;
}

// Opens without waiting: opening a FIFO blocks until its other end is opened, which may
// be never.
int OpenWithoutWaiting(const std::string& path, int flags, Operation operation) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) throw ErrnoError(operation, path, errno);
    return Blocking(fd, path, operation);
}

}  // namespace

// O_NOFOLLOW makes the open itself refuse a link, so a link put back between the removal
// and the open is refused again rather than followed.
int OpenInPlaceOfLink(const std::string& path, int flags) {
    flags |= O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    for (int attempt = 0; attempt < kLinkRemovalAttempts; ++attempt) {
        int fd = ::open(path.c_str(), flags, 0666);
        if (fd >= 0) return Blocking(fd, path, Operation::Create);
        if (errno != ELOOP) throw ErrnoError(Operation::Create, path, errno);
        // ELOOP also stands for a loop of links among the folders above: only a link
        // at the name itself is removed.
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT) continue;
            throw ErrnoError(Operation::Create, path, errno);
        }
        if (S_ISLNK(info.st_mode) && ::unlink(path.c_str()) != 0 && errno != ENOENT)
            throw ErrnoError(Operation::Create, path, errno);
    }
    throw ErrnoError(Operation::Create, path, ELOOP);
}

PosixTextWriter::PosixTextWriter(std::string path) : path_(std::move(path)) {
    fd_ = OpenInPlaceOfLink(path_, O_WRONLY | O_TRUNC);
}

PosixTextWriter::~PosixTextWriter() {
    if (fd_ >= 0) ::close(fd_);
}

void PosixTextWriter::WriteLine(const std::string& line) {
    if (fd_ < 0) throw ErrnoError(Operation::Write, path_, EBADF);
    buffer_.append(line);
    buffer_.append("\r\n");
    if (buffer_.size() >= kBufferBytes) Flush();
}

void PosixTextWriter::Flush() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
        ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int error = n < 0 ? errno : EIO;
            // Cut a partly written line off, so the file ends with the whole lines written.
            std::size_t lastEnd = done == 0 ? std::string::npos : buffer_.rfind('\n', done - 1);
            off_t whole = written_ + (lastEnd == std::string::npos ? 0 : lastEnd + 1);
            if (whole < written_ + static_cast<off_t>(done) && ::ftruncate(fd_, whole) == 0)
                ::lseek(fd_, whole, SEEK_SET);
            written_ = whole;
            buffer_.clear();
            throw ErrnoError(Operation::Write, path_, error);
        }
        done += static_cast<std::size_t>(n);
    }
    written_ += static_cast<off_t>(done);
    buffer_.clear();
}

// Writes into a file whose name was removed (its folder deleted during the run) succeed
// and leave nothing on disk: the file is finished only when its path still names it.
void PosixTextWriter::ThrowUnlessStillNamed() const {
    struct stat open;
    struct stat named;
    if (::fstat(fd_, &open) != 0) throw ErrnoError(Operation::Close, path_, errno);
    if (open.st_nlink == 0 || ::stat(path_.c_str(), &named) != 0 || named.st_dev != open.st_dev ||
        named.st_ino != open.st_ino)
        throw ErrnoError(Operation::Close, path_, ENOENT);
}

void PosixTextWriter::Close() {
    if (fd_ < 0) return;
    int fd = fd_;
    try {
        Flush();
        ThrowUnlessStillNamed();
    } catch (const PlatformError&) {
        fd_ = -1;
        ::close(fd);
        throw;
    }
    fd_ = -1;
    // After close() fails with EINTR the descriptor is gone on Linux; the data are written.
    if (::close(fd) != 0 && errno != EINTR) throw ErrnoError(Operation::Close, path_, errno);
}

PosixTextReader::PosixTextReader(std::string path) : path_(std::move(path)) {
    fd_ = OpenWithoutWaiting(path_, O_RDONLY, Operation::Open);
    buffer_.resize(kReadBlock);
}

PosixTextReader::~PosixTextReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool PosixTextReader::Fill() {
    for (;;) {
        ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ErrnoError(Operation::Read, path_, errno);
        position_ = 0;
        end_ = static_cast<std::size_t>(n);
        return n > 0;
    }
}

std::optional<std::string> PosixTextReader::ReadLine() {
    std::string line;
    bool anyText = false;
    for (;;) {
        if (position_ == end_ && !Fill()) {
            if (!anyText) return std::nullopt;
            return line;
        }
        const char* begin = buffer_.data() + position_;
        const char* stop = buffer_.data() + end_;
        const char* lineEnd = begin;
        while (lineEnd < stop && *lineEnd != '\r' && *lineEnd != '\n') ++lineEnd;
        line.append(begin, lineEnd);
        anyText = true;
        if (lineEnd == stop) {
            position_ = end_;
            continue;
        }
        char ending = *lineEnd;
        position_ = static_cast<std::size_t>(lineEnd - buffer_.data()) + 1;
        // A CR may be followed by its LF in the next block.
        if (ending == '\r' && (position_ < end_ || Fill()) && buffer_[position_] == '\n')
            ++position_;
        return line;
    }
}

}  // namespace tumblot
