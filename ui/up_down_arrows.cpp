// SPDX-License-Identifier: MIT
#include "ui/up_down_arrows.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

#include "ui/up_down_accessible.h"

namespace tumblot {
namespace {

// A click on an arrow and the Up or Down key both end in pressUp or pressDown, which emits the
// signal and then announces the value. The control holds no number itself: whoever handles the
// signal changes it, and the value source reads it back. Focus also drives the layout, since
// placeArrows shrinks the buttons by this many pixels on each side and paintEvent colours the
// strip laid bare.
constexpr int kFocusFrameWidth = 2;

}  // namespace

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    InstallUpDownAccessible();
    setFocusPolicy(Qt::TabFocus);
    m_up->setObjectName("up");
    m_down->setObjectName("down");
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {m_up, m_down}) {
        // The buttons refuse focus so that Tab stops once for the pair and the arrow keys arrive
        // in keyPressEvent.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRaise(false);
    }
    connect(m_up, &QToolButton::clicked, this, &UpDownArrows::pressUp);
    connect(m_down, &QToolButton::clicked, this, &UpDownArrows::pressDown);
}

// The handlers step the box at once, so the value told is the new one.
void UpDownArrows::pressUp() {
    emit upPressed();
    NotifyUpDownValue(*this);
}

void UpDownArrows::pressDown() {
    emit downPressed();
    NotifyUpDownValue(*this);
}

void UpDownArrows::resizeEvent(QResizeEvent*) { placeArrows(); }

// The arrows fill the control, or what the focus frame leaves of it.
void UpDownArrows::placeArrows() {
    const QRect inside = hasFocus()
                             ? rect().marginsRemoved(QMargins(kFocusFrameWidth, kFocusFrameWidth,
                                                              kFocusFrameWidth, kFocusFrameWidth))
                             : rect();
    // The down arrow takes the odd pixel: a height of 17 gives 8 above and 9 below.
    const int upHeight = inside.height() / 2;
    m_up->setGeometry(inside.x(), inside.y(), inside.width(), upHeight);
    m_down->setGeometry(inside.x(), inside.y() + upHeight, inside.width(),
                        inside.height() - upHeight);
}

void UpDownArrows::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // hasFocus() already tells the new state here, so the arrows move before the repaint.
    placeArrows();
    update();
}

void UpDownArrows::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    placeArrows();
    update();
}

void UpDownArrows::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QPainter painter(this);
    // The whole area is filled; the buttons paint over it, leaving just the frame visible.
    painter.fillRect(rect(), palette().color(QPalette::Highlight));
}

void UpDownArrows::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up)
        pressUp();
    else if (event->key() == Qt::Key_Down)
        pressDown();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace tumblot
