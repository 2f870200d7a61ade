// SPDX-License-Identifier: MIT
#include "ui/accessible_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/accessible_factory.h"

namespace tumblot {
namespace {

// Makes a zero-size widget speak: it is exposed as a notification, and announce renames it, then
// hides and shows it so that each text arrives as a fresh appearance.
class NotificationAccessible : public QAccessibleWidget {
  public:
    explicit NotificationAccessible(AccessibleAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}
};

}  // namespace

AccessibleAnnouncer::AccessibleAnnouncer(QWidget* parent) : QWidget(parent) {
    InstallAccessibleFor<AccessibleAnnouncer, NotificationAccessible>();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void AccessibleAnnouncer::announce(const QString& text) {
    setAccessibleName(text);
    // Each appearance is told, also of a repeated text.
    hide();
    // Shown only once the new name is set, so a tool that reads the notification as it appears
    // finds this text.
    show();
    emit announced(text);
}

}  // namespace tumblot
