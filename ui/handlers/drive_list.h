// SPDX-License-Identifier: MIT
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

}  // namespace tumblot
