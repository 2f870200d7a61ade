// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/folder_walk.h"
#include "platform/memory/memory_file_system.h"
#include "tests/support/manual_clock.h"

namespace tumblot::test {

// A folder tree in the in-memory file system and changes to it, both drawn from a stream of
// bytes, on which the folder walk with its index must give what the walk without one gives
// at that moment: the same count, and the same path for every number from -1 to the count
// + 1. The run's inputs (target, pattern, subfolder check) are drawn too and may change
// between lookups, as edits in the window would. The indexed walk checks the folders
// without a watch in passes, as a run makes it; before every comparison the pass interval
// goes by and an event pass is told, so each comparison starts with a pass and a read of
// the watch, as the draws after a run's event pass do.
class WalkDifferential {
  public:
    // The next byte of the stream; 0 once it is used up.
    using ByteSource = std::function<std::uint8_t()>;

    explicit WalkDifferential(ByteSource next);

    // Builds the tree below C:\t from up to maxEntries drawn entries: files, plain, hidden
    // and system folders, folders named like the pattern, empty folders, chains and wide
    // folders, in drawn creation order (the listing order). The number of folders a watch
    // can cover is drawn too (all, none or a few: the rest go by their times), and so is
    // the budget of the small folders' names held.
    void DrawTree(int maxEntries = 48);
    // A new run: both walks count. The first disagreement, or "".
    std::string CountAndCompare();
    // Every number from -1 to the reference count + 1 looked up through both walks.
    std::string CompareLookups();
    // The same for the edge numbers (0, 1, the count and one more) and `drawn` numbers
    // drawn, where every number would cost too much (a fuzzer's many inputs).
    std::string CompareDrawnLookups(int drawn = 4);
    // The same checks at a fraction of the cost, against the files read straight from the
    // in-memory listings in the walk's order (each folder's subfolders from the last listed
    // to the first, each whole, then its own files): one pass, where the walk without an
    // index costs one per number. For a fuzzer's many inputs: the index answers one edge
    // number (1, the count, or -1, 0 or the count + 1 beyond them) and `drawn` numbers, all
    // drawn; the walk without one answers one drawn number, so its numbering stays the
    // oracle's. A new run of the index when `count` is set, its count against the list's.
    std::string CompareWithListedFiles(int drawn = 1, bool count = false);
    // Applies one drawn change to the tree, the inputs or the clock (within the folders'
    // timestamp granularity or after it), a copy of the run's own into a folder, or a
    // change made while a pass checks the folders' times; a description of it.
    std::string DrawChange();

    MemoryFileSystem fs;
    std::string target = "C:\\t\\";
    std::string pattern = "*.*";
    bool tree = true;

  private:
    std::uint8_t Byte() { return next_(); }
    std::string NewName();
    std::string AnyFolder();
    void AddEntry();
    // The outcome of a call as text: its result, or the limit error it threw.
    std::string Count(FolderWalk& walk);
    std::string Lookup(FolderWalk& walk, std::int32_t n);
    std::int32_t ReferenceCount();
    std::string CompareLookup(std::int32_t n);
    std::vector<std::string> ListedNames(const std::string& pattern, int admitted);
    bool ListTree(const std::string& prefix, int depth, std::vector<std::string>& files);
    std::string CompareWithListed(FolderWalk& walk, const std::vector<std::string>& files,
                                  std::int32_t n);
    std::string PassTime();
    std::string CopyOwnFile();
    std::string ChangeDuringAPass();
    // The pass interval gone by and an event pass told: the next lookup checks.
    void LetChecksCome();

    ByteSource next_;
    ManualClock checks_;
    FolderWalk indexed_;
    FolderWalk reference_;
    std::vector<std::string> folders_;  // folder paths without the final "\", root first
    std::vector<std::string> files_;
    int names_ = 0;
};

}  // namespace tumblot::test
