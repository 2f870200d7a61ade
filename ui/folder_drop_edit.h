// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QStringList>

namespace tumblot {

// A folder text box that takes files and folders dropped from a file manager. Only the
// file-list format (text/uri-list) is taken; plain text dropped on it changes nothing.
class FolderDropEdit : public QLineEdit {
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;

  signals:
    // The dropped items as local paths, in their order; "" for an item that is no local file.
    void pathsDropped(const QStringList& paths);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

}  // namespace tumblot
