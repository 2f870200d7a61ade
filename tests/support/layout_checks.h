// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QWidget>

#include "ui/twips.h"

namespace tumblot::test {

// The size in pixels of the client area the window was designed with.
inline QSize ClientTwipsSize(const QWidget& window) {
    return TwipsRect(window, window.property(kClientTwipsProperty).toRect()).size();
}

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

// The named controls of a window whose caption does not fit them as laid out, with the
// fonts they have: a label's text on its line, its glyphs within its height (a wrapping
// label's lines within its height), a push button's caption with a little room and a
// line's height, an option button's or check box's whole size hint, a frame's title, and
// an item of a drop-down list in its text field.
inline QStringList CaptionFaults(const QWidget& window) {
    QStringList faults;
    for (const QLabel* label : window.findChildren<const QLabel*>()) {
        if (label->objectName().isEmpty() || label->text().isEmpty()) continue;
        const QRect room = label->contentsRect();
        const bool fits =
            label->wordWrap()
                ? label->heightForWidth(room.width()) <= room.height()
                : label->fontMetrics().horizontalAdvance(label->text()) <= room.width() &&
                      label->fontMetrics().tightBoundingRect(label->text()).height() <=
                          room.height();
        if (!fits) faults << label->objectName();
    }
    for (const QAbstractButton* button : window.findChildren<const QAbstractButton*>()) {
        if (qobject_cast<const QToolButton*>(button)) continue;  // the spinner's bare arrows
        const bool push = qobject_cast<const QPushButton*>(button);
        const int needed = push ? button->fontMetrics().horizontalAdvance(button->text()) + 4
                                : button->sizeHint().width();
        if (needed > button->width() || button->fontMetrics().height() > button->height())
            faults << button->objectName();
    }
    for (const QGroupBox* frame : window.findChildren<const QGroupBox*>())
        if (frame->fontMetrics().horizontalAdvance(frame->title()) >= frame->width())
            faults << frame->objectName();
    for (const QComboBox* list : window.findChildren<const QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        const int room =
            list->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .width();
        for (int i = 0; i < list->count(); ++i)
            if (list->fontMetrics().horizontalAdvance(list->itemText(i)) > room)
                faults << QString("%1: %2 (%3 of %4 pixels)")
                              .arg(list->objectName(), list->itemText(i))
                              .arg(list->fontMetrics().horizontalAdvance(list->itemText(i)))
                              .arg(room);
    }
    return faults;
}

// The entries of a main window's menu that a user cannot see as laid out: one outside the
// menu bar that holds it or with that bar outside the window, or one on a bar whose
// overflow button is shown (the bar's only tool button, which hides what does not fit).
inline QStringList MenuFaults(const QMainWindow& window) {
    QStringList faults;
    for (QAction* entry : window.menuWidget()->actions()) {
        const QMenuBar* bar = nullptr;
        for (const QObject* holder : entry->associatedObjects())
            if (auto* found = qobject_cast<const QMenuBar*>(holder)) bar = found;
        if (!bar) {
            faults << entry->text() + " on no menu bar";
            continue;
        }
        const QRect onWindow(bar->mapTo(&window, QPoint(0, 0)), bar->size());
        const QToolButton* overflow = bar->findChild<const QToolButton*>();
        if (!bar->rect().contains(bar->actionGeometry(entry)) ||
            !window.rect().contains(onWindow) || (overflow && !overflow->isHidden()))
            faults << entry->text() + " hidden";
    }
    return faults;
}

}  // namespace tumblot::test
