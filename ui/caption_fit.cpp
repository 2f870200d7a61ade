// SPDX-License-Identifier: MIT
#include "ui/caption_fit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace tumblot {
namespace {

void WidenLeftwards(QWidget& control, int extra) {
    if (extra <= 0) return;
    QRect place = control.geometry();
    place.setLeft(place.left() - extra);
    control.setGeometry(place);
}

}  // namespace

void FitButtonCaption(QPushButton& button) {
    const QFontMetrics metrics = button.fontMetrics();
    // Half a line's height on either side, as the style's own buttons leave about.
    const int needed = metrics.horizontalAdvance(button.text()) + metrics.height();
    if (metrics.horizontalAdvance(button.text()) + 4 <= button.width()) return;
    WidenLeftwards(button, needed - button.width());
}

void FitListItems(QComboBox& list, const QLabel& label) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    const int room =
        list.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
            .width();
    int widest = 0;
    for (int i = 0; i < list.count(); ++i)
        widest = std::max(widest, list.fontMetrics().horizontalAdvance(list.itemText(i)));
    // The list's frame and its text field's margin keep the two texts apart.
    const int labelEnd = label.x() + label.fontMetrics().horizontalAdvance(label.text()) + 2;
    WidenLeftwards(list, std::min(widest - room, list.x() - labelEnd));
}

}  // namespace tumblot
