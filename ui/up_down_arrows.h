#pragma once

#include <QWidget>

class QToolButton;

namespace tumblot {

// A bare up/down arrow pair bound to no text box: one signal per press of an arrow (a
// click, or the Up and Down keys while it has the focus).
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

  private:
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace tumblot
