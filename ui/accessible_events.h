// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

namespace tumblot {

// Qt tells assistive tools of a name change at every change of a button's caption, even
// when the button has an accessible name of its own that the caption does not change: the
// start button's caption changes at every file of a run, and a screen reader would get a
// hundred redundant notices. Once installed, a control with a name of its own sends a
// name change only when that name has changed. Installed once; later calls do nothing.
void InstallRedundantNameChangeFilter();

// Gives the control an accessible name of its own, taken as told: tools read it with the
// control, and a name set before they listen is told by no change. Without it the filter
// would let the control's first caption change through as a new name.
void SetOwnAccessibleName(QWidget& control, const QString& name);

}  // namespace tumblot
