// SPDX-License-Identifier: MIT
#include "ui/desktop_font.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

namespace tumblot {

double DesktopFontScale() {
    const QFont desktop = QApplication::font();
    double points = desktop.pointSizeF();
    if (points <= 0 && desktop.pixelSize() > 0) {
        // A font given in pixels: its size in points at the screen's logical DPI.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        points = desktop.pixelSize() * 72.0 / dpi;
    }
    return std::max(1.0, points / kDesignedFontPoints);
}

QFont ScaledFont(const QStringList& families, double designedPoints) {
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(designedPoints * DesktopFontScale());
    return font;
}

// The proportional IPA face comes first: its narrower kana fit captions laid out for a
// proportional UI font, where the fixed-width face clips "対象フォルダ名".
QFont WindowFont() {
    return ScaledFont({"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "MS UI Gothic", "Meiryo UI",
                       "Yu Gothic UI"},
                      kDesignedFontPoints);
}

}  // namespace tumblot
