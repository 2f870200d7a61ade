// SPDX-License-Identifier: MIT
#pragma once

namespace tumblot {

class UpDownArrows;

// Makes assistive tools see every UpDownArrows as a spin box (role, value, increase and
// decrease actions) instead of a filler holding two nameless buttons. Installed once.
void InstallUpDownAccessible();

// Tells assistive tools that the value the arrows step has changed.
void NotifyUpDownValue(UpDownArrows& arrows);

}  // namespace tumblot
