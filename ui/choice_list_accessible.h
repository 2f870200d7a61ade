// SPDX-License-Identifier: MIT
#pragma once

namespace tumblot {

// Makes assistive tools hear a drop-down list of fixed choices as a screen reader expects:
// named by its own name or its label (not by its current item, as Qt names one on Linux),
// its current item as its value and as a text it holds wholly selected, and each change of
// the current item (by keys too) told as that text inserted anew. Its choices are not children
// of their own: none of them would carry the selected state a reader looks for. Installed
// once, for every drop-down list of the program (none of them can be typed in).
void InstallChoiceListAccessible();

}  // namespace tumblot
