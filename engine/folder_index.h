// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    // The place of the name held right after the one at place.
    Place After(Place place) const;

  private:
    std::vector<std::string> blocks_;
};

// What a tree count learnt, so that a lookup lists only the folder holding its number:
// every folder the count entered, held once as its parent and its own name, and, in walk
// order, each folder holding candidates with the number of candidates before it.
class TreeIndex {
  public:
    TreeIndex(std::string rootPrefix, std::string separator);

    static constexpr std::int32_t kRoot = 0;
    // Records a subfolder of parent; its number as a folder.
    std::int32_t AddFolder(std::int32_t parent, std::string_view name);
    std::int32_t FolderCount() const;
    std::string_view Name(std::int32_t folder) const;
    // Records, in walk order, how many candidates a folder holds.
    void AddFiles(std::int32_t folder, std::int32_t files);

    std::int32_t Count() const { return count_; }
    const std::string& RootPrefix() const { return rootPrefix_; }

    // The folder holding candidate n (1 to Count()) and n's place among its files (from 1).
    struct Location {
        std::string prefix;
        std::int32_t place;
    };
    Location Locate(std::int32_t n) const;

  private:
    struct Folder {
        NameBlocks::Place name;
        std::int32_t parent;
    };
    struct Holder {
        std::int32_t folder;
        std::int32_t before;  // candidates in the walk before this folder's
    };

    std::string PrefixOf(std::int32_t folder) const;

    std::string rootPrefix_;
    std::string separator_;
    NameBlocks names_;
    std::vector<Folder> folders_;
    std::vector<Holder> holders_;
    std::int32_t count_ = 0;
};

// What a flat count learnt: the folder's candidate names in listing order. A name is held
// as the length of the part it shares with the name before it and the rest, which names of
// one folder make short ("IMG_0412.JPG" after "IMG_0419.JPG" keeps "2.JPG"); every 32nd
// name is held whole, with its place, so a lookup decodes at most 32 names. A name costs
// its unshared bytes and 2 bytes, plus a quarter byte for the places.
class FlatIndex {
  public:
    void Add(std::string_view name);
    std::int32_t Count() const { return count_; }
    // The name of candidate n, 1 to Count().
    std::string Name(std::int32_t n) const;

  private:
    static constexpr std::int32_t kMarkEvery = 32;
    // Held in the entry's first byte as shared + 1, so that it is never a NUL.
    static constexpr std::size_t kMaxShared = 254;

    NameBlocks names_;
    std::vector<NameBlocks::Place> marks_;
    std::int32_t count_ = 0;
    std::string last_;   // the name added last
    std::string entry_;  // the entry being added, kept to spare an allocation per name
};

}  // namespace tumblot
