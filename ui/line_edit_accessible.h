// SPDX-License-Identifier: MIT
#pragma once

class QLineEdit;

namespace tumblot {

// Makes assistive tools read every one-line text box of the program through an accessible
// of its own in place of Qt's: Qt tells the attributes of a box's text as runs of no
// length, and a screen reader that splits the text by them drops its last character
// ("/sr" for "/src", nothing for "*"). Installed once; it must come before the first box
// is made, as Qt keeps the first accessible made for a control.
void InstallLineEditAccessible();

// Makes assistive tools see the box as a spin box whose value is the number it holds, told
// at every change of its text, as a spin box's own text is. A screen reader then speaks
// that number with the box's name, and again when it changes.
void TellAsSpinBox(QLineEdit& box);

// The step by which the spin box's value is stepped, told with the value.
void SetSpinBoxStep(QLineEdit& box, double step);

}  // namespace tumblot
