// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>
#include <QProxyStyle>

namespace tumblot {

// The desktop's style, made readable where it is not by itself: with a larger desktop font
// the check and option indicators and the arrows grow with it (the style scales them with
// the screen only), and with a dark palette (a high-contrast scheme of black and yellow)
// the indicators, the text boxes' borders and the frames are outlined in the text colour
// (the style darkens the window colour for them, which on black is black). At the designed
// font and with a light palette it draws as the desktop's style does.
class ReadableStyle : public QProxyStyle {
    Q_OBJECT

  public:
    explicit ReadableStyle(QStyle* base);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

// A palette whose window is dark: its outlines are drawn in its text colour.
bool IsDarkPalette(const QPalette& palette);

// The colour of a frame's line: the palette's own (Mid) when it is light, its text colour
// when it is dark.
QColor FrameLineColor(const QPalette& palette);

// Makes every window of the program use ReadableStyle over the style in force. Once.
void InstallReadableStyle();

}  // namespace tumblot
