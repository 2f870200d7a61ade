// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/folder_reader.h"
#include "platform/posix/posix_read_ahead.h"

namespace tumblot {

// When and on how many threads a tree's folders are read ahead of its count, by the file
// system of its root (statfs's f_type): on a network or FUSE file system (NFS, SMB/CIFS,
// FUSE, the file systems whose folders the change watch leaves to their times), every
// folder answers late, so from the start and on PosixReadAhead::kShareThreads; anywhere
// else once the count has waited for the disk, on PosixReadAhead::kThreads.
struct ReadAheadPlan {
    bool atOnce = false;
    int threads = PosixReadAhead::kThreads;
};
ReadAheadPlan ReadAheadPlanFor(long fileSystemType);

// The one-pass folder reader on Linux: getdents64 on folders opened with openat relative
// to the folders read before, as find does. It holds the folders of the last path read
// open (at most one per depth), so the next folder below or beside them costs one openat
// of a single name; a folder elsewhere is opened by its whole path. Entries are judged as
// the listing judges them (posix_entries.h).
//
// A folder whose time is asked for is stamped by a descriptor of its own (O_PATH) from
// then on, which spares the name's lookup in its parent at every later check: a check
// costs one fstat. A descriptor follows its folder, not the path, so the stamps below a
// folder are let go whenever that folder is read (its subfolders may have been replaced),
// and a folder removed (no links left) has no time. Stamps take at most half the
// process's soft descriptor limit as it stands when the first stamp is taken (the start
// raises it to the hard one: RaiseDescriptorLimit); beyond that a folder is stamped
// through its parent.
class PosixFolderReader : public FolderReader {
  public:
    // When a tree's folders are read ahead of its count (posix_read_ahead.h): as
    // ReadAheadPlanFor says (from the start on a share, else once the count has waited for
    // the disk a few times), from the start, or never.
    enum class ReadAhead { Never, WhenWaiting, AtOnce };

    // The read-ahead's threads are readAheadThreads where given, else ReadAheadPlanFor's
    // (the benchmarks try others).
    explicit PosixFolderReader(ReadAhead readAhead = ReadAhead::WhenWaiting,
                               std::optional<int> readAheadThreads = std::nullopt);
    ~PosixFolderReader() override;
    PosixFolderReader(const PosixFolderReader&) = delete;
    PosixFolderReader& operator=(const PosixFolderReader&) = delete;

    std::optional<FolderTime> ReadFolder(const std::string& prefix, const std::string& namePattern,
                                         const EntryStep& take) override;
    std::optional<FolderTime> TimeOfFolder(const std::string& prefix) override;
    void Release() override;
    // A tree's folders are read ahead as the reader was made to (ReadAhead) until EndTree.
    void BeginTree(const std::string& rootPrefix) override;
    void EndTree() override;
    // The threads started to read the announced tree ahead, 0 before they start (for the
    // tests).
    int ReadAheadThreads() const { return readAhead_ ? readAhead_->Threads() : 0; }

  private:
    struct Held {
        std::string prefix;
        int fd;
    };

    // The descriptor of the folder whose prefix is the first length bytes of path, opened
    // relative to the deepest held folder above it; -1 with errno set when it cannot be
    // opened.
    int Open(const std::string& path, std::size_t length);
    int Push(std::string prefix, int fd);
    void PopTo(std::size_t size);
    // The folder's status through its stamp, taken now where none is held and the budget
    // allows, else through its parent; false when it cannot be read.
    bool StatFolder(const std::string& prefix, struct stat& info);
    void DropStampsBelow(const std::string& prefix);
    std::int64_t GranularityOf(int fd, dev_t device);
    // One getdents64 into the buffer; timed from timedFrom (0: untimed), a wait for the
    // disk is noted.
    ssize_t ReadBatch(int fd, std::int64_t timedFrom);
    void NoteDiskWait();
    void StartReadAhead();

    std::vector<Held> held_;
    std::vector<char> buffer_;
    std::unordered_map<std::string, int> stamps_;
    std::size_t stampBudget_ = 0;  // measured when the first stamp is taken
    std::string name_;             // the name a folder is stamped by, kept to spare an allocation
    dev_t lastDevice_ = 0;
    std::int64_t lastGranularity_ = -1;
    ReadAhead readAheadWhen_;
    std::optional<int> readAheadThreads_;
    std::optional<std::string> tree_;  // the root of the tree announced, during its count
    int treeThreads_ = PosixReadAhead::kThreads;  // the read-ahead's threads for that tree
    int diskWaits_ = 0;
    std::unique_ptr<PosixReadAhead> readAhead_;
};

}  // namespace tumblot
