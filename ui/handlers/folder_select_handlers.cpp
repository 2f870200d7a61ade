// SPDX-License-Identifier: MIT
#include "ui/handlers/folder_select_handlers.h"

#include "platform/paths.h"
#include "text/case_insensitive.h"

namespace tumblot {
namespace {

// Keeps the chooser's drive list, directory list and text box in step, and carries the folder text
// from the main window into them and back. The lists' setters run the change handlers before they
// return, so each sequence sets the drive first, then the folder, then the text, and a later step
// overwrites what an earlier one caused. Which main window box is read and written depends on the
// window's state at the time of the call. Matching a path to a volume works on strings alone.
bool RootLeads(const std::string& root, const std::string& path) {
    if (root.empty() || path.empty()) return false;
    if (BeginsWithDriveLetter(root))
        return BeginsWithDriveLetter(path) &&
               EqualsIgnoreCase(root.substr(0, 2), path.substr(0, 2));
    if (!path.starts_with(root)) return false;
    return path.size() == root.size() || root.ends_with('/') || path[root.size()] == '/';
}

}  // namespace

std::string DriveRoot(const std::string& driveText) {
    if (!BeginsWithDriveLetter(driveText)) return driveText;
    return driveText.substr(0, driveText.find(':') + 1) + "\\";
}

int VolumeIndexForPath(const std::vector<std::string>& roots, const std::string& path) {
    int best = -1;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        // Strictly longer, so of equally long roots the first stays. For "/mnt/usb/x" the root "/"
        // (1 character) gives way to "/mnt/usb" (8), in whichever order they come.
        bool longer = best < 0 || roots[i].size() > roots[static_cast<std::size_t>(best)].size();
        if (longer && RootLeads(roots[i], path)) best = static_cast<int>(i);
    }
    return best;
}

FolderSelectHandlers::FolderSelectHandlers(MainWindow& window, AppIdentity& app, DriveList& drives,
                                           DirectoryList& directories, FolderTextBox& curFolder)
    : m_window(window),
      m_app(app),
      m_drives(drives),
      m_directories(directories),
      m_curFolder(curFolder) {}

void FolderSelectHandlers::Open() {
    const std::string source =
        ServesDestination() ? m_window.ToFolderText() : m_window.FolderNameText();
    bool failed = !m_drives.SetDriveFromPath(source);
    // SetPath stands left of the || so that it runs even when the drive could not be set; the
    // other way round it would be skipped.
    failed = !m_directories.SetPath(source) || failed;
    // Last, so that CurFolder shows the box's text exactly, not the list's form of it.
    m_curFolder.SetText(source);
    if (failed) FallBackToApplicationDirectory();
}

void FolderSelectHandlers::DriveChanged() {
    if (!m_directories.SetPath(DriveRoot(m_drives.CurrentDrive())))
        FallBackToApplicationDirectory();
}

void FolderSelectHandlers::DirectoryChanged() { m_curFolder.SetText(m_directories.CurrentPath()); }

void FolderSelectHandlers::Confirm() {
    const std::string chosen = m_curFolder.Text();
    if (ServesDestination())
        m_window.SetToFolderText(chosen);
    else
        m_window.SetFolderNameText(chosen);
}

void FolderSelectHandlers::FallBackToApplicationDirectory() {
    const std::string appDir = m_app.ApplicationDirectory();
    // Setting the drive raises the drive change, which shows the drive's root; the next
    // two steps then bring the directory list and CurFolder to the directory itself.
    m_drives.SetDriveFromPath(appDir);
    m_directories.SetPath(appDir);
    m_curFolder.SetText(appDir);
}

}  // namespace tumblot
