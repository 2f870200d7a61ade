#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/directory_listing.h"
#include "platform/file_operations.h"

namespace tumblot {

// The candidate files of a folder (flat pair) or of a folder tree (tree pair), counted and
// looked up by number without ever holding a list of them. Every call walks the folders
// afresh through the one-at-a-time directory listing, so it sees the folders as they are.
//
// Tree order: within a folder, subfolders are entered from the last to the first in
// listing order; a folder's own files come after everything below it (post-order), in
// listing order. Hidden and system folders are never entered; files of any attribute in
// an entered folder are candidates.
//
// Failures: a failing listing or attribute read throws PlatformError; a descent below
// depth kMaxDepth or more than kMaxCandidates candidates throws LimitError.
class FolderWalk {
  public:
    static constexpr int kMaxDepth = 255;
    // The generator's 24-bit resolution: more candidates could not all be drawn.
    static constexpr std::int32_t kMaxCandidates = 16'777'216;

    // filePattern gives the tree pair's name pattern and is asked afresh before every
    // listing of a folder's files (an empty pattern lists every file); separator is the
    // path style's separator.
    FolderWalk(DirectoryListing& listing, FileOperations& files,
               std::function<std::string()> filePattern, std::string separator);

    // The number of candidate files in the root prefix's folder and every folder below it.
    std::int32_t CountTreeFiles(const std::string& rootPrefix);
    // The full path of the n-th candidate in tree order, or "" when there are fewer; n at
    // 0 or below gives the first.
    std::string FindTreeFile(const std::string& rootPrefix, std::int32_t n);
    // The number of names the listing of pattern (a prefix and a name pattern) returns
    // with read-only, hidden and system admitted.
    std::int32_t CountFolderFiles(const std::string& pattern);
    // The bare name of the n-th of those names, or "" when n is below 1 or beyond them.
    std::string FindFolderFile(const std::string& pattern, std::int32_t n);

  private:
    // Called with each folder prefix whose files are due, in tree order; answers true to
    // end the walk there.
    using FilesStep = std::function<bool(const std::string& prefix)>;

    void WalkTree(const std::string& rootPrefix, const FilesStep& takeFiles);
    std::int32_t CountSubfolders(const std::string& prefix);
    std::string ChooseSubfolder(const std::string& prefix, std::int32_t k, std::int32_t& found);
    bool IsSubfolderEntry(const std::string& prefix, const std::string& name);
    std::string ParentPrefix(const std::string& prefix) const;
    std::string FilesPattern(const std::string& prefix) const;

    DirectoryListing& listing_;
    FileOperations& files_;
    std::function<std::string()> filePattern_;
    std::string separator_;
    // The countdown of subfolders still to be entered, per depth of the current path.
    std::array<std::int32_t, kMaxDepth + 1> subCount_{};
    // The path of the entry whose attributes are read, kept to spare an allocation per entry.
    std::string entryPath_;
};

}  // namespace tumblot
