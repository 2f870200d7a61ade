// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <span>

#include "ui/desktop_font.h"

namespace tumblot {

// Layouts are designed in twips (1/1440 inch); a widget places them at its logical DPI,
// enlarged by the desktop's font scale. At scale 1 the rounding is the designed one.
inline int TwipsToPixels(int twips, int dpi, double scale = 1) {
    return static_cast<int>(std::floor((twips * dpi * scale + 720) / 1440));
}

inline QRect TwipsRect(const QWidget& widget, const QRect& twips) {
    const int dpiX = widget.logicalDpiX();
    const int dpiY = widget.logicalDpiY();
    const double scale = DesktopFontScale();
    return QRect(TwipsToPixels(twips.x(), dpiX, scale), TwipsToPixels(twips.y(), dpiY, scale),
                 TwipsToPixels(twips.width(), dpiX, scale),
                 TwipsToPixels(twips.height(), dpiY, scale));
}

// A window keeps its designed client area in twips as this property, so whoever checks the
// window's size reads the design from the window itself.
inline constexpr const char* kClientTwipsProperty = "clientTwips";

// Records the window's designed client area; gives its size in pixels.
inline QSize SetClientTwips(QWidget& window, const QRect& twips) {
    window.setProperty(kClientTwipsProperty, twips);
    return TwipsRect(window, twips).size();
}

inline QPoint TwipsPoint(const QWidget& widget, int x, int y) {
    const double scale = DesktopFontScale();
    return QPoint(TwipsToPixels(x, widget.logicalDpiX(), scale),
                  TwipsToPixels(y, widget.logicalDpiY(), scale));
}

// One control of a window's designed layout: its object name and its place in twips,
// relative to its parent (the client area, or the frame that holds it).
struct TwipsPlace {
    const char* objectName;
    QRect twips;
};

// Gives a new control its designed object name, by which the layout places it.
template <typename Control>
Control* Named(Control* control, const char* objectName) {
    control->setObjectName(objectName);
    return control;
}

// Puts every control of the layout at its place; each must already be a named child of
// the form.
void PlaceControls(QWidget& form, std::span<const TwipsPlace> layout);

}  // namespace tumblot
