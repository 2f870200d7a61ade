#pragma once

#include <QDialog>
#include <memory>

#include "platform/main_window.h"
#include "platform/platform.h"

// The folder chooser "フォルダの選択": a drive list, a directory list and a text box
// CurFolder, serving the main window box that State().ToorFrom names. Opened modally
// with exec(), created afresh at every opening; OK (Enter) writes CurFolder into the
// box, Cancel, Esc and the close box leave the main window as it was.
class FolderSelect : public QDialog {
    Q_OBJECT

  public:
    FolderSelect(tumblot::MainWindow& window, const tumblot::Platform& platform,
                 QWidget* parent = nullptr);
    ~FolderSelect() override;

  private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
