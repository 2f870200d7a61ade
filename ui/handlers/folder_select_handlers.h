// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/app_identity.h"
#include "ui/handlers/directory_list.h"
#include "ui/handlers/drive_list.h"
#include "ui/handlers/folder_text_box.h"

namespace tumblot {

// The root of a drive list's drive text: a text beginning with a drive letter and a colon
// gives the text up to and including its first ":" followed by "\" ("D: [data]" gives
// "D:\"); any other text is a volume's root path already and is returned as it is.
std::string DriveRoot(const std::string& driveText);

// The index of the volume whose root is the longest leading part of the path, or -1 when
// no root leads it (an empty text included). A drive-letter root leads every path that
// begins with its letter and colon, ignoring case; any other root leads the path that
// equals it or continues it after a "/" (so "/mnt/a" does not lead "/mnt/ab").
int VolumeIndexForPath(const std::vector<std::string>& roots, const std::string& path);

// The handlers of the folder chooser. The dialog wires the lists' change notifications
// to DriveChanged and DirectoryChanged, runs Open when it opens and Confirm on its OK
// button, then closes itself; cancelling only closes it.
class FolderSelectHandlers {
  public:
    FolderSelectHandlers(MainWindow& window, AppIdentity& app, DriveList& drives,
                         DirectoryList& directories, FolderTextBox& curFolder);

    // Shows the folder that the served box names, or the application directory when
    // that cannot be shown.
    void Open();
    // Moves the directory list to the root of the chosen drive, or everything to the
    // application directory when that root cannot be shown.
    void DriveChanged();
    // CurFolder follows the directory list.
    void DirectoryChanged();
    // Writes CurFolder, as typed or chosen and unchecked, into the served box.
    void Confirm();

  private:
    bool ServesDestination() { return m_window.State().ToorFrom != 0; }
    // Each step is tried whatever became of the others; a failure among them is ignored.
    void FallBackToApplicationDirectory();

    MainWindow& m_window;
    AppIdentity& m_app;
    DriveList& m_drives;
    DirectoryList& m_directories;
    FolderTextBox& m_curFolder;
};

}  // namespace tumblot
