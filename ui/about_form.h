// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QIcon>

#include "platform/platform.h"

namespace tumblot {

// The version dialog "About Tumblot": title, version, description, notice of authorship
// and copying warning. OK (also Esc and the close box) closes it; the second button
// starts the system-information tool that the registry names. Enter presses the button
// that has the focus. Opened modally through the dialogs, created afresh at every opening.
class AboutForm : public QDialog, public ModalWindow {
    Q_OBJECT

  public:
    AboutForm(const Platform& platform, const QIcon& icon, QWidget* parent = nullptr);

    std::string WindowName() const override;
    void RunModal() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLine m_line;  // Line1, in pixels
};

}  // namespace tumblot
