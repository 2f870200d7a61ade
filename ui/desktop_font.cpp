// SPDX-License-Identifier: MIT
#include "ui/desktop_font.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

#include "ui/qt_translation.h"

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

// The proportional IPA face comes first in Japanese: its narrower kana fit captions laid out
// for a proportional UI font, where the fixed-width face clips "対象フォルダ名". English takes
// the Windows UI faces (Segoe UI from Windows Vista on, Tahoma before it and under Wine),
// then the condensed face of a Linux desktop (the wider DejaVu Sans clips captions laid out
// for a 9-point Windows face).
QStringList WindowFontFamilies(Language language) {
    const QStringList japanese = {"IPAPGothic",   "IPAGothic", "Noto Sans CJK JP",
                                  "MS UI Gothic", "Meiryo UI", "Yu Gothic UI"};
    if (language == Language::Japanese) return japanese;
    return QStringList{"Segoe UI", "Tahoma", "DejaVu Sans Condensed"} + japanese;
}

QFont WindowFont() {
    return ScaledFont(WindowFontFamilies(LanguageInForce()), kDesignedFontPoints);
}

}  // namespace tumblot
