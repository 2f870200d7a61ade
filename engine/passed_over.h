// SPDX-License-Identifier: MIT
#pragma once

#include <set>
#include <string>

namespace tumblot {

// What a run passed over: folders the walk could not list, taken files that could not be
// read for their copy, and taken files the output could not take (too large for the
// destination, a name it refuses, a path the list's code page cannot hold). Each path
// counts once, however often the run met it; the first one met is kept with its reason.
class PassedOver {
  public:
    void AddFolder(const std::string& path, const std::string& reason);
    void AddFile(const std::string& path, const std::string& reason);
    void AddUnwritable(const std::string& path, const std::string& reason);

    bool Empty() const;
    // The text of the run's one box about them: how many folders and files, then the
    // first path and its reason.
    std::string Message() const;

  private:
    void Remember(const std::string& path, const std::string& reason);

    std::set<std::string> folders_;
    std::set<std::string> files_;
    bool unwritable_ = false;
    std::string firstPath_;
    std::string firstReason_;
};

}  // namespace tumblot
