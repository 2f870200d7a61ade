// SPDX-License-Identifier: MIT
#include "ui/twips.h"

namespace tumblot {

// Finds each control by object name among the form's descendants and converts its twips; an
// unknown name ends the program.
void PlaceControls(QWidget& form, std::span<const TwipsPlace> layout) {
    for (const TwipsPlace& place : layout) {
        auto* control = form.findChild<QWidget*>(place.objectName);
        if (!control) qFatal("the layout names no control %s", place.objectName);
        control->setGeometry(TwipsRect(form, place.twips));
    }
}

}  // namespace tumblot
