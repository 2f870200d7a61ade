// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

namespace tumblot {

// Tells assistive tools a short text without changing what is shown: a notification of no
// size that paints nothing, named by the text and shown anew for each one. A screen reader
// speaks a notification as it appears, wherever the focus is (Qt of this generation has no
// announcement event of its own, and a changed description is heard, if at all, only on
// the control that has the focus).
class AccessibleAnnouncer : public QWidget {
    Q_OBJECT

  public:
    explicit AccessibleAnnouncer(QWidget* parent);

    void announce(const QString& text);

  signals:
    void announced(const QString& text);
};

}  // namespace tumblot
