// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

namespace tumblot {

// Makes assistive tools see every Control through Accessible (made from the control) in place
// of what Qt would give them. Installed once for each pair; it must come before the first
// control is made, as Qt keeps the first accessible made for an object.
template <typename Control, typename Accessible>
void InstallAccessibleFor() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* control = qobject_cast<Control*>(object);
            return control ? new Accessible(control) : nullptr;
        });
        return true;
    }();
    (void)installed;
}

}  // namespace tumblot
