// SPDX-License-Identifier: MIT
#pragma once

class QComboBox;
class QLabel;
class QPushButton;

namespace tumblot {

// A translated caption may be longer than the designed control holds. These widen a
// control leftwards, its right edge where it was designed, just enough for its text to be
// seen whole; a text that fits (every Japanese one) leaves the designed size.

// A push button's caption with room on either side.
void FitButtonCaption(QPushButton& button);

// Every item of a drop-down list in its text field, up to the end of the text of the label
// at its left.
void FitListItems(QComboBox& list, const QLabel& label);

}  // namespace tumblot
