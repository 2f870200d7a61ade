// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/plain_walk.h"
#include "platform/change_watch.h"
#include "platform/clock.h"
#include "platform/directory_listing.h"
#include "platform/file_operations.h"
#include "platform/folder_reader.h"
#include "platform/platform_error.h"

namespace tumblot {

class IndexedWalk;

// The candidate files of a folder (flat pair) or of a folder tree (tree pair), counted and
// looked up by number.
//
// Tree order: within a folder, subfolders are entered from the last to the first in
// listing order; a folder's own files come after everything below it (post-order), in
// listing order. Hidden and system folders are never entered; files of any attribute in
// an entered folder are candidates.
//
// Made without a folder reader, every call walks the folders afresh through the
// one-at-a-time directory listing and holds no list of folders or files. Made with one,
// a count builds an index instead (indexed_walk.h) that answers lookups while it still
// describes the folders, and the walk answers the rest, so both ways give the same file
// for every number.
//
// A folder that cannot be listed (or whose entries cannot be told apart) is passed over
// like an empty one from the failure on, and reported once per count. A descent below
// depth kMaxDepth or more than kMaxCandidates candidates throws LimitError.
class FolderWalk : private PlainWalk {
  public:
    static constexpr int kMaxDepth = 255;
    // The generator's 24-bit resolution: more candidates could not all be drawn.
    static constexpr std::int32_t kMaxCandidates = 16'777'216;
    // The idle handler is called after each folder and every this many listed names: often
    // enough that even a slow (network) folder of many names keeps the window live, while
    // the handler's own cost (a clock read) stays far below that of the listing.
    static constexpr int kNamesPerIdleCall = 64;

    using PassedOverHandler =
        std::function<void(const std::string& folderPath, const std::string& reason)>;
    using IdleHandler = std::function<void()>;

    // filePattern gives the tree pair's name pattern and is asked afresh before every
    // listing of a folder's files (an empty pattern lists every file); separator is the
    // path style's separator. Without a reader (nullptr) every call walks the folders;
    // with one, the index trusts the watch where it is set and the folders' times elsewhere.
    FolderWalk(DirectoryListing& listing, FileOperations& files,
               std::function<std::string()> filePattern, std::string separator,
               ChangeWatch* watch = nullptr, FolderReader* reader = nullptr);
    ~FolderWalk();
    FolderWalk(const FolderWalk&) = delete;
    FolderWalk& operator=(const FolderWalk&) = delete;

    // Called once per count for each folder passed over, with its prefix and the system's
    // reason.
    void SetPassedOverHandler(PassedOverHandler handler);
    // Called regularly during long counts and lookups, at moments when no listing of the
    // walk's own is needed afterwards except the one in progress; it must not list folders.
    void SetIdleHandler(IdleHandler handler);
    // Drops the index, ends the watch and lets go of the folders held, so nothing stays
    // open.
    void DropIndex();
    // Tells the walk that the run itself put a file into the folder at prefix (a copy, a
    // list, a page), named name there ("" when none was made), so an index over that
    // folder reads it again instead of being dropped.
    void NoteOwnOutput(const std::string& folderPrefix, const std::string& name);
    // The index checks the folders no watch covers by their times in one pass at most
    // every IndexedWalk::kCheckInterval of clock, instead of before every lookup.
    void CheckTimesEvery(Clock& clock);
    // The index holds small folders' names within bytes from the next count on, in place of
    // its budget (TreeIndex): the tests reach both sides of it.
    void SetNameBudget(std::size_t bytes);
    // Tells the walk that the run processed the window's events: the index reads its watch
    // once after each such pass instead of at every lookup.
    void NoteEventPass();

    // The number of candidate files in the root prefix's folder and every folder below it.
    std::int32_t CountTreeFiles(const std::string& rootPrefix);
    // The full path of the n-th candidate in tree order, or "" when there are fewer; n at
    // 0 or below gives the first.
    std::string FindTreeFile(const std::string& rootPrefix, std::int32_t n);
    // For a run that reads every candidate: the index of the next count holds all their
    // names, at some bytes a candidate, so that reading them lists no folder again.
    void HoldAllNames();
    // Every candidate of the tree in tree order, by its full path, in one walk: the n-th
    // call names what FindTreeFile gives for n while the folders stay as they are.
    void ForEachTreeFile(const std::string& rootPrefix,
                         const std::function<void(std::int32_t n, const std::string& path)>& take);
    // The number of names the listing of pattern (a prefix and a name pattern) returns
    // with read-only, hidden and system admitted.
    std::int32_t CountFolderFiles(const std::string& pattern);
    // The bare name of the n-th of those names, or "" when n is below 1 or beyond them.
    std::string FindFolderFile(const std::string& pattern, std::int32_t n);
    // Every one of those names with its number, in one listing, so each name comes once
    // even where the folder changes meanwhile.
    void ForEachFolderFile(
        const std::string& pattern,
        const std::function<void(std::int32_t n, const std::string& name)>& take);

    // The limits, which the index keeps as the walk does: one more candidate counted,
    // refused beyond kMaxCandidates; a descent refused below kMaxDepth.
    static void CountCandidate(std::int64_t& count, const std::string& where);
    [[noreturn]] static void ThrowTooDeep(const std::string& prefix);

  private:
    // Called with each folder prefix whose files are due, in tree order; answers true to
    // end the walk there.
    using FilesStep = std::function<bool(const std::string& prefix)>;
    using NameUntil = std::function<bool(const std::string& name)>;

    std::int32_t CountTreeByWalk(const std::string& rootPrefix);
    std::string FindTreeFileByWalk(const std::string& rootPrefix, std::int32_t n);
    void StartCount();

    void WalkTree(const std::string& rootPrefix, const FilesStep& takeFiles);
    void EnterOnWalk(int depth, const std::string& prefix);
    void ListNames(const std::string& pattern, int admitted, const std::string& folder,
                   const NameUntil& take);
    std::string ChooseSubfolder(const std::string& prefix, int depth);
    bool IsSubfolderEntry(const std::string& prefix, const std::string& name);
    void PassOver(const std::string& folder, const PlatformError& error);

    // The plain walk's steps, as the index takes them.
    const std::string& Separator() const override;
    std::string FilePattern() const override;
    void ListSubfolders(const std::string& prefix, const NameStep& take) override;
    std::int32_t CountFiles(const std::string& listingPattern, const std::string& folder,
                            std::int64_t& count, const std::string& where) override;
    void Idle() override;
    void IdleAfterName() override;

    DirectoryListing& listing_;
    FileOperations& files_;
    std::function<std::string()> filePattern_;
    std::string separator_;
    ChangeWatch* watch_;
    PassedOverHandler passedOver_;
    IdleHandler idle_;
    int namesSinceIdle_ = 0;
    // The folders reported as passed over since the last count.
    std::set<std::string> reported_;

    // The walk: the countdown of subfolders still to be entered, per depth of the current
    // path, and the subfolders already finished there, so that a folder that lost
    // subfolders meanwhile never has one entered twice.
    std::array<std::int32_t, kMaxDepth + 1> subCount_{};
    std::vector<std::unordered_set<std::string>> finished_;
    // The path of the entry whose attributes are read, kept to spare an allocation per entry.
    std::string entryPath_;

    std::unique_ptr<IndexedWalk> indexed_;
};

}  // namespace tumblot
