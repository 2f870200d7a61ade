// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tumblot {

// The directory list of the folder chooser: the current folder with its ancestors and
// subfolders. Its change notification is raised whenever the current path changes, by
// the user opening a folder or by SetPath, and the handler runs before the setter returns.
class DirectoryList {
  public:
    virtual ~DirectoryList() = default;
    // The current folder in the list's own form.
    virtual std::string CurrentPath() const = 0;
    // Shows a folder; false (nothing changed) when the path is no folder that can be shown.
    virtual bool SetPath(const std::string& path) = 0;
};

}  // namespace tumblot
