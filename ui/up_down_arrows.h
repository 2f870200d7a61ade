// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QToolButton;

namespace tumblot {

// A bare up/down arrow pair bound to no text box: one signal per press of an arrow (a
// click, or the Up and Down keys while it has the focus). While it has the focus a frame in
// the highlight colour surrounds the arrows.
class UpDownArrows : public QWidget {
    Q_OBJECT

  public:
    explicit UpDownArrows(QWidget* parent = nullptr);

  signals:
    void upPressed();
    void downPressed();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void placeArrows();

    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace tumblot
