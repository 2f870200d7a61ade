// SPDX-License-Identifier: MIT
#pragma once

#include <set>
#include <string>

namespace tumblot {

// What a run passed over because it could not be read: folders the walk could not list
// and taken files that could not be copied. Each path counts once, however often the run
// met it; the first one met is kept with its reason.
class PassedOver {
  public:
    void AddFolder(const std::string& path, const std::string& reason);
    void AddFile(const std::string& path, const std::string& reason);

    bool Empty() const;
    // The text of the run's one box about them: how many folders and files, then the
    // first path and its reason.
    std::string Message() const;

  private:
    void Remember(const std::string& path, const std::string& reason);

    std::set<std::string> folders_;
    std::set<std::string> files_;
    std::string firstPath_;
    std::string firstReason_;
};

}  // namespace tumblot
