// SPDX-License-Identifier: MIT
#include "ui/folder_drop_edit.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace tumblot {
namespace {

// The local path of a dropped item. A Linux name that is not UTF-8 comes percent-encoded
// byte by byte: its bytes are the name, where the decoded text would hold replacement
// characters in their place.
std::string LocalPath(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (QString::fromUtf8(bytes).toUtf8() != bytes) return bytes.toStdString();
    return fromQt(QDir::toNativeSeparators(url.toLocalFile()));
}

// Takes the drag only when it offers a file list.
void acceptFileList(QDropEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

}  // namespace

FolderDropEdit::FolderDropEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &FolderDropEdit::keepPath);
}

// Two paths may show as the same text (bytes that are not UTF-8 shown alike), so the path
// is kept again even where the text did not change.
void FolderDropEdit::setPath(const std::string& path) {
    setText(m_path.Show(path));
    keepPath();
}

void FolderDropEdit::dragEnterEvent(QDragEnterEvent* event) { acceptFileList(event); }

void FolderDropEdit::dragMoveEvent(QDragMoveEvent* event) { acceptFileList(event); }

void FolderDropEdit::dropEvent(QDropEvent* event) {
    acceptFileList(event);
    if (!event->isAccepted()) return;
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls()) paths.push_back(LocalPath(url));
    emit pathsDropped(paths);
}

}  // namespace tumblot
