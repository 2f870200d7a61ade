// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/change_watch.h"
#include "platform/directory_listing.h"
#include "platform/file_operations.h"
#include "platform/folder_reader.h"
#include "platform/platform_error.h"

namespace tumblot {

// A file system held in memory, written in Windows style: "\" separators and drive roots
// such as C:\ (a root lists no "." and ".."; every other folder lists them first). Names
// compare ignoring case and keep the case they were created with; a folder lists its
// entries in the order they were created. Tests build trees with the Add* helpers, read
// results back with Contents/Lines/Names, and inject faults through FailNext, SetFreeSpace
// and onCall.
//
// As a change watch it counts, like inotify, the changes to the entries of each folder
// named by WatchFolder: every helper and interface call that adds, removes, renames or
// re-attributes an entry counts, whatever the folder's depth; writes into a file do not.
//
// Each such change also stamps the folder with the file system's clock, cut down to the
// timestamp granularity, so that a change within one granule leaves the time as it was.
// The clock stands still unless a test sets or advances it.
class MemoryFileSystem : public DirectoryListing,
                         public FileOperations,
                         public ChangeWatch,
                         public FolderReader {
  public:
    MemoryFileSystem();
    ~MemoryFileSystem() override;
    MemoryFileSystem(const MemoryFileSystem&) = delete;
    MemoryFileSystem& operator=(const MemoryFileSystem&) = delete;

    // --- Building trees (never fail on faults, never call onCall) ---

    // Creates a folder and any missing parents; an existing folder gets the attributes.
    // kAttrDirectory is added to the attributes.
    void AddFolder(const std::string& path, int attributes = 0);
    // Creates a file of the given length (contents read back as empty) or with the given
    // contents, creating missing parent folders; replaces an existing file in place.
    void AddFile(const std::string& path, std::int64_t length, int attributes = 0);
    void AddFile(const std::string& path, const std::string& contents, int attributes = 0);
    // Removes a file, or a folder with everything below it; a missing path is no error.
    void Remove(const std::string& path);
    void SetAttributes(const std::string& path, int attributes);

    bool Exists(const std::string& path) const;
    bool IsFolder(const std::string& path) const;
    // The bytes of a file; throws std::out_of_range for a missing path or a folder.
    std::string Contents(const std::string& path) const;
    // The contents split into lines at CR LF (the text files' line ending).
    std::vector<std::string> Lines(const std::string& path) const;
    // The names in a folder, in listing order, without "." and "..".
    std::vector<std::string> Names(const std::string& folder) const;

    // --- Fault injection ---

    static constexpr int kEveryTime = -1;
    // Makes the next `times` operations of a kind on a path throw PlatformError with the
    // reason (kEveryTime: all of them). An empty path matches every path. A listing
    // matches on its pattern and on the folder it lists (with or without the final "\");
    // a copy on its source and its target; a write, a close on the file's path. The error
    // carries the failure's kind (a refused name, a file too large for the destination).
    void FailNext(Operation operation, const std::string& path = "",
                  const std::string& reason = "injected failure", int times = 1,
                  Failure failure = Failure::Other);
    // Limits the bytes that later writes and copies may add; beyond it they fail as a
    // full disk would. A negative value (the start) means no limit.
    void SetFreeSpace(std::int64_t bytes);

    // Runs at the start of every interface call with the operation and its path (the
    // pattern for a listing); a test may change the tree here, e.g. remove a file mid-run.
    std::function<void(Operation, const std::string&)> onCall;
    // Runs between two pieces of a copy (one a kCopyPieceBytes of the source's length),
    // before the copy's own piece handler: a test may make a large copy slow here.
    std::function<void()> onCopyPiece;
    // How many interface calls of a kind were made.
    int CallCount(Operation operation) const;
    // At most this many folders can be watched at once, as under inotify's limit; a
    // negative value (the start) means no limit, 0 that no watch can be set at all.
    void SetWatchLimit(int folders);
    // Whether a watch is set (between a successful Begin and End).
    bool Watching() const;
    // The file system's clock and the granularity of the folders' times, in nanoseconds.
    void SetClock(std::int64_t now);
    void AdvanceClock(std::int64_t nanoseconds);
    void SetTimeGranularity(std::int64_t nanoseconds);
    // Makes the folder at path (created if missing) the root of a network file system: no
    // watch is set on it or below it, as the native watches refuse NFS, SMB and FUSE
    // folders whose changes may come from elsewhere, and their times have a granularity of
    // kNetworkGranularity.
    static constexpr std::int64_t kNetworkGranularity = 2'000'000'000;
    void MountNetworkFolder(const std::string& path);
    // Names are kept as on Windows: " * : < > ? | and control characters, and device names
    // (CON, COM1, ...), are refused (Failure::NameRefused). RefusesReservedNames says so
    // unless this is cleared, which makes the file system one whose rules show only when
    // a name is refused.
    void SetNameRulesKnown(bool known);
    // The block size SpaceOf answers (1 at the start); its free room is what SetFreeSpace
    // left, without end when none was set.
    void SetBlockSize(std::int64_t bytes);

    // --- DirectoryListing ---
    std::string FirstName(const std::string& pattern, int admittedAttributes) override;
    std::string NextName() override;

    // --- FileOperations ---
    int Attributes(const std::string& path) override;
    std::int64_t FileLength(const std::string& path) override;
    using FileOperations::CopyFile;
    void CopyFile(const std::string& source, const std::string& target,
                  const BetweenCopyPieces& betweenPieces) override;
    std::unique_ptr<TextWriter> CreateTextFile(const std::string& path) override;
    std::unique_ptr<TextReader> OpenTextFile(const std::string& path) override;
    void ReplaceFile(const std::string& source, const std::string& target) override;
    void RemoveFile(const std::string& path) override;
    // One claim per path (compared ignoring case) at a time, until its object goes; the
    // file itself is left alone.
    std::unique_ptr<FileClaim> ClaimFile(const std::string& path) override;
    bool RefusesReservedNames(const std::string& folder) override;
    VolumeSpace SpaceOf(const std::string& folder) override;
    void CreateFolder(const std::string& path) override;

    // --- ChangeWatch ---
    bool Begin(const std::string& rootPrefix, bool subtree) override;
    bool WatchFolder(const std::string& prefix) override;
    bool Changed() override;
    void End() override;
    bool Absorb(const std::string& prefix, const std::string& name) override;
    // The folder and entry of every Absorb that named one, in order.
    const std::vector<std::string>& AbsorbedEntries() const { return absorbedEntries_; }

    // --- FolderReader ---
    std::optional<FolderTime> ReadFolder(const std::string& prefix, const std::string& namePattern,
                                         const EntryStep& take) override;
    std::optional<FolderTime> TimeOfFolder(const std::string& prefix) override;

    struct Node;

  private:
    class Writer;
    class Claim;
    struct Fault {
        Operation operation;
        std::string path;
        std::string reason;
        int times;
        Failure failure;
    };
    // Where a new entry goes: its folder and its name.
    struct Slot {
        Node* folder;
        std::string name;
    };
    struct Listing {
        bool active = false;
        std::string pattern;
        std::vector<std::string> names;
        std::size_t next = 0;
    };

    void BeginCall(Operation operation, const std::string& path);
    void ThrowIfFaulted(Operation operation, const std::string& path,
                        const std::vector<std::string>& matches);
    void ThrowIfFaulted(Operation operation, const std::string& path);
    void SpendSpace(Operation operation, const std::string& path, std::int64_t bytes);
    std::string TakeName();
    Node* Find(const std::string& path) const;
    // The folder and name of an entry to be made at path; throws as Windows does for a
    // missing folder or a name it refuses.
    Slot SlotFor(Operation operation, const std::string& path) const;
    Node& MakeFolders(const std::string& path);
    Node& PlaceFile(const std::string& path);
    void AcceptLine(const std::string& path);
    void AppendLine(const std::string& path, const std::string& line);
    void CloseWriter(const std::string& path);
    // Counts a change to the entries of a folder, if it is watched.
    void NoteChange(Node* folder);
    void NoteRemoval(Node& node);
    bool OnNetwork(const Node* node) const;
    std::int64_t GranularityOf(const Node* folder) const;

    std::vector<std::unique_ptr<Node>> drives_;
    std::vector<Fault> faults_;
    std::map<Operation, int> calls_;
    std::int64_t freeSpace_ = -1;
    Listing listing_;
    bool inHook_ = false;
    bool watching_ = false;
    int watchLimit_ = -1;
    bool nameRulesKnown_ = true;
    std::int64_t blockBytes_ = 1;
    std::set<const Node*> watched_;
    std::vector<std::string> claimed_;
    std::set<const Node*> changed_;  // watched folders changed since Begin
    std::vector<std::string> absorbedEntries_;
    std::set<const Node*> networkMounts_;
    std::int64_t clock_ = 1'000'000'000'000'000'000;
    std::int64_t granularity_ = 10'000'000;
};

}  // namespace tumblot
