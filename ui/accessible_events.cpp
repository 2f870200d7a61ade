// SPDX-License-Identifier: MIT
#include "ui/accessible_events.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

namespace tumblot {
namespace {

// The last name told for a control, kept on the control itself so it goes with it.
constexpr const char* kToldName = "tumblotToldAccessibleName";

QAccessible::UpdateHandler g_nextHandler = nullptr;

bool IsRedundantNameChange(const QAccessibleEvent& event) {
    if (event.type() != QAccessible::NameChanged) return false;
    auto* control = qobject_cast<QWidget*>(event.object());
    if (!control || control->accessibleName().isEmpty()) return false;
    if (control->property(kToldName).toString() == control->accessibleName()) return true;
    control->setProperty(kToldName, control->accessibleName());
    return false;
}

void FilterUpdate(QAccessibleEvent* event) {
    if (IsRedundantNameChange(*event)) return;
    if (g_nextHandler) {
        g_nextHandler(event);
        return;
    }
    // Without a handler of its own Qt hands the event to the platform's bridge: step aside
    // for that one event.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&FilterUpdate);
}

}  // namespace

void SetOwnAccessibleName(QWidget& control, const QString& name) {
    control.setAccessibleName(name);
    control.setProperty(kToldName, name);
}

void InstallRedundantNameChangeFilter() {
    static const bool installed = [] {
        g_nextHandler = QAccessible::installUpdateHandler(&FilterUpdate);
        return true;
    }();
    (void)installed;
}

}  // namespace tumblot
