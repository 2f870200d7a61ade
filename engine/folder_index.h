// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder_reader.h"

namespace tumblot {

// Names held back to back in blocks of a fixed size, each followed by a NUL (no file name
// holds one). A block is never moved once filled, so holding names costs their bytes and
// one NUL each, without the copies and slack of a growing buffer.
class NameBlocks {
  public:
    // Where a name stands: its block in the high 32 bits, its offset in the low ones.
    using Place = std::uint64_t;

    Place Add(std::string_view name);
    std::string_view At(Place place) const;
    // The place of the name held right after the one at place, name being that one.
    Place After(Place place, std::string_view name) const;
    // The bytes the names take, their NULs included.
    std::size_t Bytes() const { return bytes_; }

  private:
    std::vector<std::string> blocks_;
    std::size_t bytes_ = 0;
};

// What a flat count learnt: the folder's candidate names in listing order. A name is held
// as the lengths of the parts it shares with the name before it at its start and at its
// end, and the rest between them, which names of one folder make short ("IMG_0412.JPG"
// after "IMG_0419.JPG" keeps "2"; "man.3pm.gz" after "ls.1.gz" keeps "man.3pm"), even in
// the hash order some file systems list in, where neighbours share an extension more
// often than a start. Every 32nd name is held whole, with its place, so a lookup decodes
// at most 32 names. A name costs its unshared bytes and 3 bytes, plus a quarter byte for
// the places.
class FlatIndex {
  public:
    void Add(std::string_view name);
    std::int32_t Count() const { return count_; }
    // The name of candidate n, 1 to Count().
    std::string Name(std::int32_t n) const;
    std::size_t Bytes() const { return names_.Bytes(); }

  private:
    static constexpr std::int32_t kMarkEvery = 32;
    // Held in the entry's first two bytes as shared + 1, so that they are never a NUL.
    static constexpr std::size_t kMaxShared = 254;

    NameBlocks names_;
    std::vector<NameBlocks::Place> marks_;
    std::int32_t count_ = 0;
    // Where Name decodes, kept between calls so a lookup allocates only the name it gives.
    mutable std::string decoded_;
    std::string last_;   // the name added last
    std::string entry_;  // the entry being added, kept to spare an allocation per name
};

// What a tree count learnt, so that a lookup lists nothing: every folder the count entered,
// held once as its parent and its own name with its subfolder entries next to each other,
// its candidate names (prefix-compressed as the flat index holds them, all folders' names
// in one list in the order the folders were read), and the walk order of the folders with
// the number of candidates before each. A folder's time, as its file system gave it when
// it was read, vouches for it where no watch does.
class TreeIndex {
  public:
    // A folder's names are held from this many candidates on, or at this depth and below
    // whatever their number. A smaller folder nearer the root has its names held too while
    // all such names stay within a budget: kNameBudgetBytes, or kNameBytesPerCandidate a
    // candidate counted so far where that is more (names of one folder share much, so a
    // candidate's name seldom takes more). The count holds them as it reads the folders;
    // past the budget a small folder is read at each lookup that lands in it. A budget
    // given to the constructor takes the place of both (the tests reach both sides of it).
    static constexpr std::int32_t kNamesHeldFrom = 128;
    static constexpr int kNamesHeldFromDepth = 8;
    static constexpr std::size_t kNameBudgetBytes = 8 * 1024 * 1024;
    static constexpr std::size_t kNameBytesPerCandidate = 16;

    TreeIndex(std::string rootPrefix, std::string separator,
              std::int32_t namesHeldFrom = kNamesHeldFrom,
              std::optional<std::size_t> nameBudget = std::nullopt);
    ~TreeIndex();

    static constexpr std::int32_t kRoot = 0;
    // Records a subfolder entry of parent, in listing order; its number as a folder. All
    // subfolder entries of one folder are recorded while it is read.
    std::int32_t AddFolder(std::int32_t parent, std::string_view name);
    // Records a candidate of folder, in listing order, while it is read.
    void AddFile(std::int32_t folder, std::string_view name);
    // Ends the reading of folder's candidates: a small folder's names are held while the
    // budget allows.
    void EndFiles(std::int32_t folder);
    // Marks folder as read: its first subfolder and candidate numbers are those recorded
    // from now on.
    void StartFolder(std::int32_t folder);
    // Records how a folder was read: its time (if known) and whether a watch covers it.
    void SetWatch(std::int32_t folder, const std::optional<FolderTime>& time, bool watched);
    // Takes folder as the next in walk order, its candidates numbered after all before.
    void Finish(std::int32_t folder);

    std::int32_t FolderCount() const;
    std::string_view Name(std::int32_t folder) const;
    std::int32_t FirstChild(std::int32_t folder) const { return At(folder).firstChild; }
    std::int32_t ChildCount(std::int32_t folder) const { return At(folder).children; }
    std::int32_t Files(std::int32_t folder) const { return At(folder).files; }
    std::int32_t Count() const { return count_; }
    const std::string& RootPrefix() const { return rootPrefix_; }
    std::string PrefixOf(std::int32_t folder) const;
    // The entered folder at prefix (spelt exactly as the count built it), if any.
    std::optional<std::int32_t> FolderAt(std::string_view prefix) const;

    // The folder holding candidate n (1 to Count()), its place in walk order and n's place
    // among its candidates (from 1).
    struct Location {
        std::int32_t order;
        std::int32_t folder;
        std::int32_t place;
    };
    Location Locate(std::int32_t n) const;
    // Whether the index holds the names of folder's candidates (or else the folder is read).
    bool HoldsNames(std::int32_t folder) const;
    // The name of the candidate at location, in a folder whose names are held.
    std::string CandidateName(const Location& location) const;

    // Where a lookup of a number stands in walk order needs the folders up to that place
    // and the folders above it as the count saw them; these answer which those are.
    std::int32_t OrderCount() const { return static_cast<std::int32_t>(order_.size()); }
    std::int32_t FolderInOrder(std::int32_t order) const;
    // The walk order of a folder, and that of the first folder finished below it: the
    // folder's subtree fills the orders from FirstOrder to Order.
    std::int32_t Order(std::int32_t folder) const { return At(folder).order; }
    std::int32_t FirstOrder(std::int32_t folder) const { return At(folder).firstOrder; }
    const std::string& Separator() const { return separator_; }
    std::int32_t Parent(std::int32_t folder) const;

    // What a folder needs before a lookup may trust it: nothing, its time compared, or a
    // reading (its time too recent, the run's own output written into it).
    bool Watched(std::int32_t folder) const;
    // The folder's modification time at its reading, where that time vouches for it: known,
    // and not too close to the reading to tell a later change apart.
    std::optional<std::int64_t> VouchingTime(std::int32_t folder) const;
    bool Stale(std::int32_t folder) const;
    void MarkStale(std::int32_t folder);
    // Whether any folder needs more than the watch before a lookup.
    bool NeedsChecks() const { return unwatched_ > 0 || stale_ > 0; }
    // The folders no watch covers, and those the run's own output went into.
    std::int32_t Unwatched() const { return unwatched_; }
    std::int32_t StaleCount() const { return stale_; }

    // The subfolder entries of folder as the count recorded them, in listing order.
    std::vector<std::string_view> Subfolders(std::int32_t folder) const;
    // Puts a new reading of folder's candidates in place of the old one, renumbering the
    // candidates after it, with the folder's time at that reading.
    void ReplaceFiles(std::int32_t folder, std::unique_ptr<FlatIndex> files,
                      const std::optional<FolderTime>& time);

  private:
    struct Folder {
        NameBlocks::Place name = 0;
        std::int32_t parent = -1;
        std::int32_t firstChild = 0;
        std::int32_t children = 0;
        std::int32_t firstFile = 0;  // in files_, counted from 0
        std::int32_t files = 0;
        std::int32_t order = -1;
        std::int32_t firstOrder = 0;
        std::int32_t reread = -1;  // in reread_, when read again since the count
        bool watched = true;
        bool stale = false;
        bool vouches = false;  // its time in times_ vouches for it
        bool named = false;    // its names are held in files_
    };
    void SetTime(std::int32_t folder, const std::optional<FolderTime>& time);
    // Whether the small folders' names held are still within their budget.
    bool MayHoldNames() const;

    void AddRecord(std::string_view name, std::int32_t parent);
    Folder& At(std::int32_t folder) { return folders_[static_cast<std::size_t>(folder)]; }
    const Folder& At(std::int32_t folder) const {
        return folders_[static_cast<std::size_t>(folder)];
    }

    std::string rootPrefix_;
    std::string separator_;
    NameBlocks names_;
    // A deque: it grows without copying every record, which would double the peak.
    std::deque<Folder> folders_;
    // The times of the folders no watch covers, by folder number; none while every folder
    // is watched.
    std::vector<std::int64_t> times_;
    std::int32_t namesHeldFrom_;
    std::optional<std::size_t> nameBudget_;
    std::unique_ptr<FlatIndex> files_;
    // The names of the folder being read while they are fewer than namesHeldFrom_.
    std::vector<std::string> pending_;
    std::vector<std::unique_ptr<FlatIndex>> reread_;
    // The folders in walk order, and the candidates before each.
    std::vector<std::int32_t> order_;
    std::vector<std::int32_t> before_;
    std::int32_t count_ = 0;
    std::size_t smallNameBytes_ = 0;  // the bytes of the small folders' names held
    std::int64_t candidates_ = 0;     // recorded, from the count on
    std::int32_t unwatched_ = 0;
    std::int32_t stale_ = 0;
};

}  // namespace tumblot
