// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tumblot {

// Tells assistive tools a short text about a control without changing what is shown: the
// text becomes the control's accessible description, and the change is sent to them (a
// screen reader speaks it while the control has the focus). Qt of this generation has no
// announcement event of its own.
class AccessibleAnnouncer : public QObject {
    Q_OBJECT

  public:
    AccessibleAnnouncer(QWidget* control, QObject* parent);

    void announce(const QString& text);

  signals:
    void announced(const QString& text);

  private:
    QPointer<QWidget> m_control;
};

}  // namespace tumblot
