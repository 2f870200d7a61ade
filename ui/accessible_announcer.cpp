// SPDX-License-Identifier: MIT
#include "ui/accessible_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tumblot {
namespace {

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<AccessibleAnnouncer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

}  // namespace

AccessibleAnnouncer::AccessibleAnnouncer(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(&AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void AccessibleAnnouncer::announce(const QString& text) {
    setAccessibleName(text);
    // Each appearance is told, also of a repeated text.
    hide();
    show();
    emit announced(text);
}

}  // namespace tumblot
