// SPDX-License-Identifier: MIT
#include "ui/menu_rows.h"

#include <QActionEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace tumblot {
namespace {

// A row below the first: it keeps its entries' access keys, but Alt alone (the keyboard's
// way into the menu bar, which each bar watches for on the whole window) enters the first
// row only, as it enters a single bar at its first entry.
class LaterRow : public QMenuBar {
  public:
    using QMenuBar::QMenuBar;

  protected:
    bool eventFilter(QObject*, QEvent*) override { return false; }
};

}  // namespace

MenuRows::MenuRows(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void MenuRows::actionEvent(QActionEvent* event) {
    QWidget::actionEvent(event);
    m_wrappedWidth = -1;
    wrapTo(width());
}

void MenuRows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    wrapTo(event->size().width());
}

// Fills each row with as many entries as fit its width, a row holding at least one entry.
void MenuRows::wrapTo(int width) {
    if (width == m_wrappedWidth) return;
    m_wrappedWidth = width;
    qDeleteAll(m_rows);
    m_rows.clear();
    QMenuBar* row = nullptr;
    for (QAction* entry : actions()) {
        if (row) {
            row->addAction(entry);
            if (row->sizeHint().width() <= width) continue;
            row->removeAction(entry);
        }
        row = addRow();
        row->addAction(entry);
    }
    updateGeometry();
}

QMenuBar* MenuRows::addRow() {
    auto* row = m_rows.isEmpty() ? new QMenuBar(this) : new LaterRow(this);
    row->setNativeMenuBar(false);
    m_layout->addWidget(row);
    m_rows << row;
    return row;
}

}  // namespace tumblot
