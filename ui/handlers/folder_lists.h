#pragma once

#include <string>

namespace tumblot {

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
