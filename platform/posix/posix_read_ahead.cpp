// SPDX-License-Identifier: MIT
#include "platform/posix/posix_read_ahead.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/posix/posix_entries.h"

namespace tumblot {
namespace {

// A held path costs its text and the string holding it.
std::size_t CostOf(const std::string& path) { return path.size() + sizeof(std::string); }

// Lets go of the paths at the front, which the walk reaches last, until the rest fit the
// bound.
void KeepWithinBound(std::deque<std::string>& paths, std::size_t& bytes) {
    while (bytes > PosixReadAhead::kMaxWaitingBytes && !paths.empty()) {
        bytes -= CostOf(paths.front());
        paths.pop_front();
    }
}

}  // namespace

PosixReadAhead::PosixReadAhead(const std::string& rootPrefix, int threads)
    : rootLength_(rootPrefix.size()) {
    waiting_.push_back(rootPrefix);
    waitingBytes_ = CostOf(rootPrefix);
    try {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started read ahead alone.
    }
}

PosixReadAhead::~PosixReadAhead() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void PosixReadAhead::Work() {
    std::string path;
    Found found;
    while (Take(path)) {
        found.paths.clear();
        found.bytes = 0;
        Read(path, found);
        Offer(found);
    }
}

// A folder of more subfolders than the bound lets go of the first listed, which the walk
// enters last.
void PosixReadAhead::Gather(Found& found, std::string path) {
    found.bytes += CostOf(path);
    found.paths.push_back(std::move(path));
    KeepWithinBound(found.paths, found.bytes);
}

// Waits for a folder to read; false when the tree is read or the read-ahead stops.
bool PosixReadAhead::Take(std::string& path) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty() || reading_ == 0; });
    if (stopping_ || waiting_.empty()) return false;
    path = std::move(waiting_.back());
    waiting_.pop_back();
    waitingBytes_ -= CostOf(path);
    ++reading_;
    return true;
}

// The subfolders found go on top in listing order, so the last listed, which the walk
// enters first, is read first.
void PosixReadAhead::Offer(Found& found) {
    {
        std::lock_guard lock(mutex_);
        --reading_;
        for (std::string& path : found.paths) {
            waitingBytes_ += CostOf(path);
            waiting_.push_back(std::move(path));
        }
        KeepWithinBound(waiting_, waitingBytes_);
    }
    changed_.notify_all();
}

void PosixReadAhead::Read(const std::string& path, Found& found) {
    // Below the root, a folder replaced by a link since its parent was read is not entered.
    int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (path.size() > rootLength_ ? O_NOFOLLOW : 0);
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) return;
    alignas(dirent64) char buffer[16 * 1024];
    while (!stopping_) {
        ssize_t size = ::getdents64(fd, buffer, sizeof buffer);
        if (size < 0 && errno == EINTR) continue;
        if (size <= 0) break;
        for (ssize_t offset = 0; offset < size;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + offset);
            offset += entry->d_reclen;
            if (IsEnteredFolder(ListedAttributes(fd, entry->d_type, entry->d_name)))
                Gather(found, path + entry->d_name + '/');
        }
    }
    ::close(fd);
    ++read_;
}

}  // namespace tumblot
