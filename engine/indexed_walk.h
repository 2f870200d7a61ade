// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/folder_index.h"
#include "engine/plain_walk.h"
#include "platform/change_watch.h"
#include "platform/clock.h"
#include "platform/folder_reader.h"

namespace tumblot {

// The folder walk's index: a count reads every folder it enters once through the folder
// reader and keeps what it learnt (folder_index.h), so that a lookup lists nothing while
// the index still describes the folders as the walk would find them.
//
// What vouches for a folder: the change watch, where one could be set on it; elsewhere
// the folder's time, compared before every lookup that depends on the folder (the
// folders up to the one holding the number, in walk order, and the folders above it). A
// folder whose time differs, or stood too close to its reading to tell a later change
// apart, or into which the run put a file of its own, is read again at that lookup: a
// new reading of its files takes the place of the old one, renumbering the candidates
// after it. Anything else (a changed subfolder, a change the watch saw, another root,
// pattern or pair) discards the index, and the walk answers from then on. Where the reader
// cannot read a folder, the plain walk's own listings count it.
class IndexedWalk {
  public:
    IndexedWalk(PlainWalk& walk, FolderReader& reader, ChangeWatch* watch);
    ~IndexedWalk();
    IndexedWalk(const IndexedWalk&) = delete;
    IndexedWalk& operator=(const IndexedWalk&) = delete;

    // The walk's count, in the walk's order, building the index on the way.
    std::int32_t CountTree(const std::string& rootPrefix);
    std::int32_t CountFolder(const std::string& pattern);
    // True, with the answer set, when the index answers for the folders as they are.
    bool FindTreeFile(const std::string& rootPrefix, std::int32_t n, std::string& path);
    bool FindFolderFile(const std::string& pattern, std::int32_t n, std::string& name);
    // Every candidate of the tree with its number, from the index and the folders whose
    // names it does not hold; false, before any, when the index does not answer.
    using NumberedPath = std::function<void(std::int32_t n, const std::string& path)>;
    bool ForEachTreeFile(const std::string& rootPrefix, const NumberedPath& take);

    void NoteOwnOutput(const std::string& folderPrefix, const std::string& name);
    void Discard();
    // The tree index built by the next count holds the names of every folder's candidates.
    void HoldAllNames() { holdAllNames_ = true; }

    // The event pump's interval (run_pump.h): the folders checked by their times are
    // checked in one pass at most this often once CheckTimesEvery gives a clock, the
    // lookups between two passes taking the tree as the last pass saw it. A lookup is then
    // the walk of the folders as they stood at that pass, no older than the interval plus
    // one lookup, which a window that processes its events at that interval cannot tell
    // from a walk at the lookup itself; without a clock, every lookup is such a pass.
    static constexpr std::chrono::milliseconds kCheckInterval{40};
    // Where a pass takes longer (a share whose every folder answers a millisecond late
    // once the system's cache of its times has expired), the next one is due this many
    // times the last pass's length after it, so the passes take at most about a tenth of
    // the run: on such a share a pass of a thousand folders takes a second, and one every
    // 40 ms would leave the run nothing but passes. The tree then stands as the last pass
    // saw it for longer, as a window busy that long could not tell either.
    static constexpr int kPassLengthsBetweenPasses = 10;
    void CheckTimesEvery(Clock& clock);
    // The small folders' names held within bytes from the next count on, in place of
    // TreeIndex's budget.
    void SetNameBudget(std::size_t bytes);
    // Tells that the run processed the window's events: from then on the watch is read
    // once after each such pass instead of at every lookup.
    void NoteEventPass();

  private:
    enum class Check { Clean, ReadAgain, Gone };
    struct TreeCount;

    void EnterOnCount(TreeCount& counting, std::int32_t folder);
    void LeaveOnCount(TreeCount& counting);
    bool EnterFolder(TreeIndex& tree, std::int32_t folder, const std::string& prefix,
                     std::int64_t& count, bool& keep);
    bool TreeServes(const std::string& rootPrefix);
    bool CheckTreeFor(std::int32_t n);
    bool CheckFolders(std::int32_t last, bool times);
    Check CheckFolder(std::int32_t folder, const std::string& prefix, bool times);
    bool WatchSawChange();
    bool TimePassDue();
    bool FlatNeedsReading();
    void StartTimePasses();
    std::string ReadCandidate(const std::string& prefix, const TreeIndex::Location& location);
    bool ReadAgain(std::int32_t folder, const std::string& prefix);
    // Whether a folder must be read again: no time vouches for it, or its time has moved.
    bool NeedsReading(std::optional<std::int64_t> vouching, const std::string& prefix);
    bool ReadFlat(const std::string& pattern, std::int64_t& count);

    PlainWalk& walk_;
    FolderReader& reader_;
    ChangeWatch* watch_;
    bool watching_ = false;
    std::string indexPattern_;

    std::unique_ptr<TreeIndex> tree_;
    // The lookup each folder was last checked for, so a lookup checks each folder once.
    std::vector<std::uint32_t> checkedAt_;
    std::uint32_t lookup_ = 0;
    Clock* clock_ = nullptr;
    std::optional<std::size_t> nameBudget_;
    std::chrono::steady_clock::time_point lastTimePass_;
    std::chrono::steady_clock::duration lastPassLength_{};
    bool watchReadAtPasses_ = false;
    bool watchDue_ = true;

    std::unique_ptr<FlatIndex> flat_;
    std::string flatFolder_;
    std::optional<FolderTime> flatTime_;
    bool flatWatched_ = false;
    bool flatStale_ = false;
    bool holdAllNames_ = false;
};

}  // namespace tumblot
