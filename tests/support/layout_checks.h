// SPDX-License-Identifier: MIT
#pragma once

#include <QSet>
#include <QStringList>
#include <QWidget>

#include "ui/twips.h"

namespace tumblot::test {

// What is wrong with a window's layout, one text per fault: a named control that lies
// outside its parent (the client area, or the frame that holds it), or that overlaps a
// sibling by more than a border's width (30 twips: a designed layout lets a button sit on
// the edge of the box above it). Pairs in `onTopOf` ("Image1>Label1") may overlap.
inline QStringList LayoutFaults(const QWidget& window, const QStringList& names,
                                const QSet<QString>& onTopOf = {}) {
    QStringList faults;
    const int border = TwipsToPixels(30, window.logicalDpiX(), DesktopFontScale());
    QList<const QWidget*> controls;
    for (const QString& name : names) {
        const auto* control = window.findChild<const QWidget*>(name);
        if (!control) {
            faults << name + " missing";
            continue;
        }
        if (!control->parentWidget()->rect().contains(control->geometry()))
            faults << name + " outside its parent";
        controls << control;
    }
    for (const QWidget* a : controls) {
        for (const QWidget* b : controls) {
            if (a >= b || a->parentWidget() != b->parentWidget()) continue;
            const QRect common = a->geometry().intersected(b->geometry());
            const QString pair = a->objectName() + ">" + b->objectName();
            const QString reversed = b->objectName() + ">" + a->objectName();
            if (common.width() > border && common.height() > border && !onTopOf.contains(pair) &&
                !onTopOf.contains(reversed))
                faults << a->objectName() + " overlaps " + b->objectName();
        }
    }
    return faults;
}

}  // namespace tumblot::test
