// SPDX-License-Identifier: MIT
#include "ui/message_box_accessible.h"

#include <QAccessibleWidget>
#include <QMessageBox>

#include "platform/qt/qt_text.h"
#include "ui/accessible_factory.h"
#include "ui/handlers/accessible_names.h"

namespace tumblot {
namespace {

// Lets assistive tools read a message box through two answers: its name comes from the window
// title passed through SpokenBoxTitle, its value from the message. An accessible name set on the
// box takes precedence over the title, and other kinds of text fall through to Qt's widget
// interface.
class MessageBoxAccessible : public QAccessibleWidget {
  public:
    explicit MessageBoxAccessible(QMessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text type) const override {
        const auto* box = static_cast<const QMessageBox*>(widget());
        if (type == QAccessible::Name && box->accessibleName().isEmpty())
            return toQt(SpokenBoxTitle(fromQt(box->windowTitle())));
        if (type == QAccessible::Value) return box->text();
        return QAccessibleWidget::text(type);
    }
};

}  // namespace

void InstallMessageBoxAccessible() { InstallAccessibleFor<QMessageBox, MessageBoxAccessible>(); }

}  // namespace tumblot
