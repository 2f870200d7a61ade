// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "platform/directory_listing.h"

namespace tumblot {

// The names of numbered copies: the draw number first, zero-padded, and a blank, so that a
// player going by name or by entry order plays them in draw order ("01 a.mp3", "02 b.mp3").
// The numbers continue after the highest that a name in the destination already begins with.
class NumberedCopies {
  public:
    // Reads the destination folder (its prefix) for the highest number there; planned is
    // how many copies the run may make at most, which with that number sets the width
    // (at least two digits).
    NumberedCopies(DirectoryListing& listing, const std::string& destinationPrefix,
                   std::int64_t planned);

    // The name the next copy takes.
    std::string NextName(const std::string& fileName) const;
    // The next copy was made: the number after it is due.
    void Advance() { ++next_; }

  private:
    std::int64_t next_ = 1;
    int width_ = 2;
};

// The number a numbered copy's name begins with ("007 x.mp3" gives 7); 0 for any other name.
std::int64_t LeadingCopyNumber(const std::string& name);

}  // namespace tumblot
