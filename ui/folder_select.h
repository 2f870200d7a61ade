// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include "app/main_window.h"
#include "platform/platform.h"
#include "ui/handlers/folder_select_handlers.h"

namespace tumblot {

class FolderTextEdit;
class FolderTree;
class VolumeCombo;

// The folder chooser "フォルダの選択": a drive list, a directory list and a text box
// CurFolder, serving the main window box that State().ToorFrom names. The lists read the
// volumes and the folders through the platform. Opened modally through the dialogs, created
// afresh at every opening; OK (Enter) writes CurFolder into the box, Cancel, Esc and the close
// box leave the main window as it was.
class FolderSelect : public QDialog, public ModalWindow {
    Q_OBJECT

  public:
    FolderSelect(MainWindow& window, const Platform& platform, QWidget* parent = nullptr);
    ~FolderSelect() override;

    std::string WindowName() const override;
    void RunModal() override;

  private:
    FolderTextEdit* m_curFolder;
    FolderTree* m_dirList;
    VolumeCombo* m_driveList;
    FolderSelectHandlers m_handlers;
};

}  // namespace tumblot
