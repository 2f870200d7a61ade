// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tumblot {

// What the folder walk hands its index (indexed_walk.h): the walk's separator and file
// pattern, its own listings for the folders the reader cannot read, and its idle calls, so
// that the index counts, passes over and keeps the window live exactly as the plain walk
// does, and the plain walk can be read and changed without the index.
class PlainWalk {
  public:
    using NameStep = std::function<void(const std::string& name)>;

    PlainWalk(const PlainWalk&) = delete;
    PlainWalk& operator=(const PlainWalk&) = delete;

    // The path style's separator.
    virtual const std::string& Separator() const = 0;
    // The tree pair's name pattern, asked afresh before every listing of a folder's files.
    virtual std::string FilePattern() const = 0;
    // Takes each subfolder entry of prefix in listing order; a failure passes the rest over.
    virtual void ListSubfolders(const std::string& prefix, const NameStep& take) = 0;
    // Counts the candidates of one listing of a folder's files into count (where names the
    // count in the message beyond the cap); a failure passes the rest over. The number of
    // names listed.
    virtual std::int32_t CountFiles(const std::string& listingPattern, const std::string& folder,
                                    std::int64_t& count, const std::string& where) = 0;
    // The idle handler's calls: after each folder, and after each name read.
    virtual void Idle() = 0;
    virtual void IdleAfterName() = 0;

  protected:
    PlainWalk() = default;
    ~PlainWalk() = default;
};

}  // namespace tumblot
