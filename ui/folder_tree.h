// SPDX-License-Identifier: MIT
#pragma once

#include <QStyle>
#include <QTreeWidget>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "ui/handlers/directory_list.h"
#include "ui/handlers/folder_view.h"

namespace tumblot {

// The chooser's directory list: the current folder under its ancestors, each on its own
// level, with its subfolders below it, read through the platform's directory listing. A
// double-click, or Enter, on another folder opens it; Enter on the current folder is left
// to the dialog (it confirms). A path change, by the user or by code, raises the change
// notification at once. Names deeper than the list is wide scroll horizontally.
class FolderTree final : public QTreeWidget, public DirectoryList {
    Q_OBJECT

  public:
    FolderTree(const Platform& platform, QWidget* parent = nullptr);

    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    std::string CurrentPath() const override { return m_path; }
    bool SetPath(const std::string& path) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    QTreeWidgetItem* addFolderItem(QTreeWidgetItem* parentItem, const std::string& folder,
                                   const std::string& label, QStyle::StandardPixmap icon);
    void showFolder(const FolderView& view);
    bool openItem(QTreeWidgetItem* item);

    DirectoryListing& m_listing;
    FileOperations& m_files;
    const PathStyle& m_paths;
    std::string m_path;
    std::function<void()> m_onChange;
};

}  // namespace tumblot
