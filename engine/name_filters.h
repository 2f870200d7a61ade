// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/directory_listing.h"
#include "platform/folder_reader.h"

namespace tumblot {

// The name patterns a run adds to the pattern box: more patterns, a file matching any of
// which (or the box's) is a candidate, and exclusions, whose folders are never entered and
// whose files are never candidates, at any depth. They sit between the folder walk and the
// platform's listing and reader, which see only what the walk asks for: a folder left
// out of its parent's entries is never read. Patterns take * and ?, ignoring case, as the
// pattern box does.
class NameFilters {
  public:
    NameFilters(std::vector<std::string> morePatterns, std::vector<std::string> exclusions,
                std::string separator);
    ~NameFilters();
    NameFilters(const NameFilters&) = delete;
    NameFilters& operator=(const NameFilters&) = delete;

    // The listing and the reader the walk is to use: the given ones themselves when there
    // is nothing to filter, so a run without patterns pays nothing.
    DirectoryListing& Listing(DirectoryListing& listing);
    FolderReader* Reader(FolderReader* reader);

    // Whether a name is excluded, and whether a file of that name is a candidate under the
    // box's pattern.
    bool Excluded(const std::string& name) const;
    bool Candidate(const std::string& name, const std::string& boxPattern) const;

  private:
    class Listing_;
    class Reader_;

    bool Active() const { return !morePatterns_.empty() || !exclusions_.empty(); }

    std::vector<std::string> morePatterns_;
    std::vector<std::string> exclusions_;
    std::string separator_;
    std::unique_ptr<Listing_> listing_;
    std::unique_ptr<Reader_> reader_;

    friend class Listing_;
    friend class Reader_;
};

}  // namespace tumblot
