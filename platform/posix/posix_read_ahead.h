// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tumblot {

// Reads the folders of a tree on a few threads of its own while a walk reads them one at a
// time, so that on a cold cache the disk serves several folders at once and the walk finds
// their entries and inodes in the kernel's caches. It keeps no names but the bounded stack
// of folders still to read, and gives nothing to anyone: the walk reads every folder itself
// and sees exactly what it would see without it. The folders it enters are the ones the
// walk enters (plain subfolders, neither hidden nor links), each read whole and taken in
// the walk's order (the last listed first), so it stays ahead of the walk and not beside
// it. A folder it cannot open or read, or one that vanishes, is passed over. Destroying it
// stops the threads at the next entry batch and joins them.
class PosixReadAhead {
  public:
    // The threads read ahead of a walk of the tree at rootPrefix: on a local disk,
    static constexpr int kThreads = 6;
    // and on a network or FUSE file system, where a thread waits at every folder for a
    // server or a daemon without computing, and many waits at once hide that latency as a
    // disk's queue hides its seeks.
    static constexpr int kShareThreads = 24;
    // The paths waiting, with what holding each costs, at most; beyond it the folders the
    // walk reaches last are let go (the walk then reads them cold). Each thread gathers the
    // subfolders of the folder it reads within the same bound, so all the paths held take
    // at most (1 + its threads) times it.
    static constexpr std::size_t kMaxWaitingBytes = 256 * 1024;

    explicit PosixReadAhead(const std::string& rootPrefix, int threads = kThreads);
    ~PosixReadAhead();
    PosixReadAhead(const PosixReadAhead&) = delete;
    PosixReadAhead& operator=(const PosixReadAhead&) = delete;

    // The folders read so far, and the threads started (for the tests).
    std::size_t FoldersRead() const { return read_.load(); }
    int Threads() const { return static_cast<int>(threads_.size()); }

  private:
    struct Found {
        std::deque<std::string> paths;  // in listing order
        std::size_t bytes = 0;
    };

    void Work();
    bool Take(std::string& path);
    static void Gather(Found& found, std::string path);
    void Offer(Found& found);
    // Reads the folder at path (ending in the separator) whole, gathering the paths of the
    // subfolders to enter.
    void Read(const std::string& path, Found& found);

    const std::size_t rootLength_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> waiting_;  // the next folder to read at the back
    std::size_t waitingBytes_ = 0;
    int reading_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> read_{0};
    std::vector<std::thread> threads_;
};

}  // namespace tumblot
