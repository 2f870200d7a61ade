// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

namespace tumblot {

// A bare up/down arrow pair bound to no text box: one signal per press of an arrow (a
// click, or the Up and Down keys while it has the focus). While it has the focus a frame in
// the highlight colour surrounds the arrows. Assistive tools see a spin box whose value is
// the text that the value source gives (the box it steps), told after every press, stepped
// by the step it is given.
class UpDownArrows : public QWidget {
    Q_OBJECT

  public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    void setValueSource(std::function<QString()> source) { m_valueSource = std::move(source); }
    QString valueText() const { return m_valueSource ? m_valueSource() : QString(); }
    void setValueStep(double step) { m_valueStep = step; }
    double valueStep() const { return m_valueStep; }

    // One press of an arrow, as a click gives it.
    void pressUp();
    void pressDown();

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
    std::function<QString()> m_valueSource;
    double m_valueStep = 1.0;
};

}  // namespace tumblot
