// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

namespace tumblot {

// A frame whose caption sits on its top border, so the controls placed just below the
// caption are not covered by a title band above the border.
class CaptionFrame : public QGroupBox {
    Q_OBJECT

  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tumblot
