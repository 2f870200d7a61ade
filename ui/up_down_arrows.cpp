#include "ui/up_down_arrows.h"

#include <QKeyEvent>
#include <QToolButton>

namespace tumblot {

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    setFocusPolicy(Qt::TabFocus);
    m_up->setObjectName("up");
    m_down->setObjectName("down");
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {m_up, m_down}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRaise(false);
    }
    connect(m_up, &QToolButton::clicked, this, &UpDownArrows::upPressed);
    connect(m_down, &QToolButton::clicked, this, &UpDownArrows::downPressed);
}

void UpDownArrows::resizeEvent(QResizeEvent*) {
    int upHeight = height() / 2;
    m_up->setGeometry(0, 0, width(), upHeight);
    m_down->setGeometry(0, upHeight, width(), height() - upHeight);
}

void UpDownArrows::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up)
        emit upPressed();
    else if (event->key() == Qt::Key_Down)
        emit downPressed();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace tumblot
