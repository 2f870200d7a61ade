// SPDX-License-Identifier: MIT
#pragma once

namespace tumblot {

// Qt tells assistive tools of a name change at every change of a button's caption, even
// when the button has an accessible name of its own that the caption does not change: the
// start button's caption changes at every file of a run, and a screen reader would get a
// hundred redundant notices. Once installed, a control with a name of its own sends a
// name change only when that name has changed. Installed once; later calls do nothing.
void InstallRedundantNameChangeFilter();

}  // namespace tumblot
