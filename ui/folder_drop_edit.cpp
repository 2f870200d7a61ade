// SPDX-License-Identifier: MIT
#include "ui/folder_drop_edit.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace tumblot {
namespace {

// Takes the drag only when it offers a file list.
void acceptFileList(QDropEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

}  // namespace

void FolderDropEdit::dragEnterEvent(QDragEnterEvent* event) { acceptFileList(event); }

void FolderDropEdit::dragMoveEvent(QDragMoveEvent* event) { acceptFileList(event); }

void FolderDropEdit::dropEvent(QDropEvent* event) {
    acceptFileList(event);
    if (!event->isAccepted()) return;
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        paths << (url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : QString());
    emit pathsDropped(paths);
}

}  // namespace tumblot
