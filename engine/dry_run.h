// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/text_file.h"

namespace tumblot {

// What a dry run keeps of the files it would deliver: their paths, written in draw order
// to the caller's writer (if any), their total size, and the names a copy would have taken
// in the destination, so that a later file of such a name is refused there as the real run
// refuses it.
class DryRun {
  public:
    explicit DryRun(TextWriter* paths) : paths_(paths) {}

    void WouldDeliver(const std::string& path, const std::string& fileNamePart,
                      std::int64_t length);
    // Whether a copy of a file of this name would meet one the run would have copied.
    bool WouldCopyOver(const std::string& fileNamePart) const;
    std::int64_t Bytes() const { return bytes_; }

  private:
    TextWriter* paths_;
    std::int64_t bytes_ = 0;
    // Folded as the destination's existence test compares names: ignoring case.
    std::set<std::string> copyNames_;
};

}  // namespace tumblot
