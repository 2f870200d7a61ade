#pragma once

#include <QRect>
#include <QWidget>

namespace tumblot {

// Layouts are designed in twips (1/1440 inch); a widget places them at its logical DPI.
inline int TwipsToPixels(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

inline QRect TwipsRect(const QWidget& widget, int left, int top, int width, int height) {
    const int dpiX = widget.logicalDpiX();
    const int dpiY = widget.logicalDpiY();
    return QRect(TwipsToPixels(left, dpiX), TwipsToPixels(top, dpiY), TwipsToPixels(width, dpiX),
                 TwipsToPixels(height, dpiY));
}

inline QPoint TwipsPoint(const QWidget& widget, int x, int y) {
    return QPoint(TwipsToPixels(x, widget.logicalDpiX()), TwipsToPixels(y, widget.logicalDpiY()));
}

}  // namespace tumblot
