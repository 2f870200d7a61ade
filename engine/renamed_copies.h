// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace tumblot {

// The copies a run made under another name than their source's, because the destination
// refuses that name; the first one is kept for the box after the run.
class RenamedCopies {
  public:
    void Add(const std::string& source, const std::string& copy);

    bool Empty() const { return count_ == 0; }
    // How many, then the first source and the path of its copy.
    std::string Message() const;

  private:
    std::int64_t count_ = 0;
    std::string firstSource_;
    std::string firstCopy_;
};

}  // namespace tumblot
