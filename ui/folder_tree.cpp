// SPDX-License-Identifier: MIT
#include "ui/folder_tree.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "app/text_catalogue.h"
#include "platform/paths.h"
#include "platform/qt/qt_text.h"
#include "ui/qt_translation.h"

namespace tumblot {
namespace {

constexpr int kPathRole = Qt::UserRole;

}  // namespace

FolderTree::FolderTree(const Platform& platform, QWidget* parent)
    : QTreeWidget(parent),
      m_listing(platform.listing),
      m_files(platform.files),
      m_paths(platform.paths) {
    // Hidden, but assistive tools still list the header: a name instead of the column's
    // number.
    setHeaderLabel(TrQt(texts::kDirListHeader));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(style()->pixelMetric(QStyle::PM_SmallIconSize) / 2);
    // The column grows with its widest item, so deep names scroll into view instead of
    // being cut at the list's edge.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { openItem(item); });
}

bool FolderTree::SetPath(const std::string& path) {
    std::optional<FolderView> view = ViewFolder(path, m_listing, m_files, m_paths);
    if (!view) return false;
    showFolder(*view);
    if (view->chain.back() == m_path) return true;
    m_path = view->chain.back();
    if (m_onChange) m_onChange();
    return true;
}

void FolderTree::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && openItem(currentItem())) {
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

// Opens a folder other than the current one; false when there is none to open.
bool FolderTree::openItem(QTreeWidgetItem* item) {
    if (!item) return false;
    const std::string folder = item->data(0, kPathRole).toByteArray().toStdString();
    if (folder == m_path) return false;
    SetPath(folder);
    return true;
}

QTreeWidgetItem* FolderTree::addFolderItem(QTreeWidgetItem* parentItem, const std::string& folder,
                                           const std::string& label, QStyle::StandardPixmap icon) {
    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
    item->setText(0, toQt(label));
    item->setIcon(0, style()->standardIcon(icon));
    // The path's bytes: a name that is not UTF-8 is shown with replacement characters,
    // but opened by its real name.
    item->setData(0, kPathRole, QByteArray::fromStdString(folder));
    return item;
}

void FolderTree::showFolder(const FolderView& view) {
    clear();
    QTreeWidgetItem* current = nullptr;
    for (std::size_t i = 0; i < view.chain.size(); ++i) {
        // The root shows its whole path, each folder below it its own name.
        const std::string& level = view.chain[i];
        const std::string label =
            i == 0 ? level : level.substr(level.rfind(m_paths.Separator()) + 1);
        current = addFolderItem(current, level, label, QStyle::SP_DirOpenIcon);
    }
    const std::string prefix = FolderPrefix(view.chain.back(), m_paths);
    for (const std::string& name : view.subfolders)
        addFolderItem(current, prefix + name, name, QStyle::SP_DirClosedIcon);
    // Every folder of the chain is open on the next one; the current folder is open only on
    // subfolders it has, so assistive tools hear no leaf as expanded.
    for (QTreeWidgetItem* level = current; level; level = level->parent())
        level->setExpanded(level->childCount() > 0);
    setCurrentItem(current);
    scrollToItem(current);
}

}  // namespace tumblot
