// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/directory_listing.h"
#include "platform/file_operations.h"
#include "platform/path_style.h"

namespace tumblot {

// What the directory list shows of one folder: the folder and its ancestors as full paths,
// the root first and the folder itself last, in the list's own form (no trailing separator
// but on a root), and the names of the folder's subfolders, sorted ignoring case.
struct FolderView {
    std::vector<std::string> chain;
    std::vector<std::string> subfolders;
};

// The view of the folder a text names, or nothing when it names no folder that can be
// shown: an empty or relative text, a missing path, a file, a folder that cannot be listed.
// "." and ".." in the text are resolved, and doubled or trailing separators dropped (on
// Windows style "/" separates too). The subfolders come from the directory listing of the
// folder with the subfolder attribute set, so they follow its rules: hidden folders, links
// to folders and names the line-based files cannot hold are not among them.
std::optional<FolderView> ViewFolder(const std::string& text, DirectoryListing& listing,
                                     FileOperations& files, const PathStyle& paths);

// The drive list of the folder chooser. The owner wires its change notification to the
// drive change handler; the notification is raised whenever the current drive changes,
// by the user or by SetDriveFromPath, and the handler runs before the setter returns.
class DriveList {
  public:
    virtual ~DriveList() = default;
    // The current drive: a text beginning with the drive letter and a colon ("C:" and
    // whatever label follows), or on POSIX the volume's root path ("/", "/mnt/usb").
    virtual std::string CurrentDrive() const = 0;
    // Makes current the drive that holds the path: the volume whose root is the longest
    // leading part of it. False (nothing changed) for an empty text or a path on no
    // available drive.
    virtual bool SetDriveFromPath(const std::string& path) = 0;
};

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

// A single-line text box the user may type into (the chooser's CurFolder).
class FolderTextBox {
  public:
    virtual ~FolderTextBox() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace tumblot
