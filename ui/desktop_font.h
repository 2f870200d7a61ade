// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QStringList>

#include "app/language.h"

namespace tumblot {

// The windows are designed for a desktop whose default font has 9 points, the usual
// default of Windows and of X11 without a desktop's settings. A larger desktop font makes
// their layouts and fonts larger by as much (20 points: 20/9), as a higher DPI does, so
// every caption keeps fitting; a smaller one leaves them as designed.
inline constexpr double kDesignedFontPoints = 9;

// The desktop's default font size over the designed one, never below 1.
double DesktopFontScale();

// The faces given, in order of preference, at a designed size scaled for the desktop.
QFont ScaledFont(const QStringList& families, double designedPoints);

// The faces of the windows in a language, in order of preference. English takes Latin
// faces first, the Japanese ones after them for Japanese names: a Japanese face draws "\"
// as "¥" on Windows.
QStringList WindowFontFamilies(Language language);

// The font of every window and box, from the faces of the language in force: the main
// window's, so all of them look alike whatever face the platform would give a dialog (a
// serif one under Wine).
QFont WindowFont();

}  // namespace tumblot
