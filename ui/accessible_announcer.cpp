// SPDX-License-Identifier: MIT
#include "ui/accessible_announcer.h"

namespace tumblot {

AccessibleAnnouncer::AccessibleAnnouncer(QWidget* control, QObject* parent)
    : QObject(parent), m_control(control) {}

void AccessibleAnnouncer::announce(const QString& text) {
    if (!m_control) return;
    m_control->setAccessibleDescription(text);  // sends the change, also of a repeated text
    emit announced(text);
}

}  // namespace tumblot
