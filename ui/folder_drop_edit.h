// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <string>
#include <vector>

#include "platform/qt/qt_text.h"

namespace tumblot {

// A folder text box that takes files and folders dropped from a file manager. Only the
// file-list format (text/uri-list) is taken; plain text dropped on it changes nothing.
class FolderDropEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit FolderDropEdit(QWidget* parent = nullptr);

    // The folder shown, and read back with its bytes while the text is not edited. The
    // path is kept as the text changes: a run reads it at every taken file, which then
    // costs no conversion of the text.
    void setPath(const std::string& path);
    const std::string& path() const { return m_keptPath; }

  signals:
    // The dropped items as local paths with their bytes, in their order; "" for an item
    // that is no local file.
    void pathsDropped(const std::vector<std::string>& paths);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void keepPath() { m_keptPath = m_path.PathOf(text()); }

    PathText m_path;
    std::string m_keptPath;
};

}  // namespace tumblot
