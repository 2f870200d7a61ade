// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tumblot {

// When a folder's entries last changed, as its file system records it, with what a
// comparison of two such times can tell: a change made within `granularity` of the
// recorded time may leave the time as it was.
struct FolderTime {
    std::int64_t modified = 0;     // nanoseconds since the epoch
    std::int64_t readAt = 0;       // the file system's clock when the time was read
    std::int64_t granularity = 0;  // nanoseconds

    // Whether a change after readAt could still leave `modified` unchanged, so the time
    // vouches for nothing yet (racily clean, as the term goes).
    bool TooRecent() const { return modified + granularity >= readAt; }
};

// Reads a folder whole in one pass, telling subfolders from files by the entry itself:
// what the directory listing gives over two listings (its subfolders with the directory
// attribute admitted, its files of a pattern with read-only, hidden and system admitted)
// and an attribute read per entry. Folders are opened relative to the folders read
// before where the platform allows it, so a walk down a tree never resolves a whole path
// again; Release lets go of what is held.
class FolderReader {
  public:
    enum class Kind {
        Subfolder,  // a subfolder entry: a plain folder, neither hidden nor system
        File,       // a candidate file: no folder, its name matching the pattern
    };
    using EntryStep = std::function<void(std::string_view name, Kind kind)>;

    virtual ~FolderReader() = default;

    // Gives the subfolder entries and candidate files of the folder at prefix in listing
    // order ("." and ".." are no entries), and returns the folder's time as it was before
    // the first entry was read, or nothing where the platform cannot tell. A folder that
    // does not exist gives no entries. Throws PlatformError when the folder cannot be
    // read; the entries given before the failure stand.
    virtual std::optional<FolderTime> ReadFolder(const std::string& prefix,
                                                 const std::string& namePattern,
                                                 const EntryStep& take) = 0;

    // The folder's time now; nothing when the folder is gone or the platform cannot tell.
    virtual std::optional<FolderTime> TimeOfFolder(const std::string& prefix) = 0;

    // Lets go of the folders held open for relative opening.
    virtual void Release() {}

    // Tells the reader that a walk of the whole tree at rootPrefix starts, reading its
    // folders in the walk's order, until EndTree. The reader may read the tree's folders
    // ahead of the walk meanwhile, where that pays; what ReadFolder gives stays the same.
    virtual void BeginTree(const std::string& /*rootPrefix*/) {}
    // Ends what BeginTree started before returning; without a BeginTree, nothing.
    virtual void EndTree() {}
};

}  // namespace tumblot
