// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QWidget>

class QMenuBar;
class QVBoxLayout;

namespace tumblot {

// A window's menu bar whose entries wrap onto further rows when the window is too narrow
// for them all on one, as desktop menu bars do (a lone QMenuBar would hide the rest behind
// its overflow button). Each row is a QMenuBar of its own, so the entries keep Qt's menu
// behaviour: access keys, keyboard entry, mouse, accessibility. The entries are this
// widget's actions, in their order left to right, then top to bottom.
class MenuRows : public QWidget {
    Q_OBJECT

  public:
    explicit MenuRows(QWidget* parent = nullptr);

    // Lays the entries out in rows of this width; a resize does it again at the new width.
    void wrapTo(int width);

  protected:
    void actionEvent(QActionEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QMenuBar* addRow();

    QVBoxLayout* m_layout = nullptr;
    QList<QMenuBar*> m_rows;
    int m_wrappedWidth = -1;
};

}  // namespace tumblot
