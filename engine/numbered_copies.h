// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "platform/directory_listing.h"
#include "platform/file_operations.h"

namespace tumblot {

// The names of numbered copies: the draw number first, zero-padded, and a blank, so that a
// player going by name or by entry order plays them in draw order ("01 a.mp3", "02 b.mp3").
// The numbers continue after the highest that a name in the destination already begins
// with. With a number of files per folder, the copies go into numbered subfolders ("01",
// "02", ...) of at most that many each, the numbers going on from folder to folder.
class NumberedCopies {
  public:
    // Reads the destination folder (its prefix) for the highest number there; planned is
    // how many copies the run may make at most, which with that number sets the widths
    // (at least two digits). filesPerFolder 0 keeps every copy in the destination itself.
    NumberedCopies(DirectoryListing& listing, FileOperations& files,
                   const std::string& destinationPrefix, const std::string& separator,
                   std::int64_t planned, int filesPerFolder);

    // The subfolder of the next copy with its separator, "" without subfolders.
    std::string Subfolder() const;
    // The name the next copy takes.
    std::string NextName(const std::string& fileName) const;
    // Whether the next copy goes into a subfolder not made yet.
    bool OpensFolder() const { return perFolder_ > 0 && FolderOf(next_) != folderMade_; }
    // Makes the next copy's subfolder when it is a new one; throws PlatformError.
    void PrepareFolder();
    // The next copy was made: the number after it is due.
    void Advance() { ++next_; }

  private:
    std::int64_t HighestIn(const std::string& prefix, bool folders,
                           std::string* nameOfHighest = nullptr) const;
    std::int64_t FolderOf(std::int64_t number) const { return (number - 1) / perFolder_ + 1; }

    DirectoryListing& listing_;
    FileOperations& files_;
    std::string destination_;
    std::string separator_;
    std::int64_t perFolder_ = 0;
    std::int64_t next_ = 1;
    int width_ = 2;
    int folderWidth_ = 2;
    std::int64_t folderMade_ = 0;
};

// The number a numbered copy's name begins with ("007 x.mp3" gives 7); 0 for any other name.
std::int64_t LeadingCopyNumber(const std::string& name);
// The number a numbered subfolder's name is ("03" gives 3); 0 for any other name.
std::int64_t FolderNumber(const std::string& name);

}  // namespace tumblot
