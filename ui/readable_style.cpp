// SPDX-License-Identifier: MIT
#include "ui/readable_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

#include "ui/desktop_font.h"

namespace tumblot {
namespace {

// Wraps another style and corrects what it gives for large fonts and dark palettes. Indicator
// sizes come from the base style and are multiplied by the desktop font scale. Above scale 1 the
// arrows, tree branches and drop-down arrows are painted here as triangles; other primitives go to
// the base style first, and with a dark palette some of them then get an outline on top.
// InstallReadableStyle puts the wrapper in force for the application.
bool IsIndicatorMetric(QStyle::PixelMetric metric) {
    switch (metric) {
        case QStyle::PM_IndicatorWidth:
        case QStyle::PM_IndicatorHeight:
        case QStyle::PM_ExclusiveIndicatorWidth:
        case QStyle::PM_ExclusiveIndicatorHeight:
        case QStyle::PM_MenuButtonIndicator:
            return true;
        default:
            return false;
    }
}

bool IsArrow(QStyle::PrimitiveElement element) {
    return element == QStyle::PE_IndicatorArrowUp || element == QStyle::PE_IndicatorArrowDown ||
           element == QStyle::PE_IndicatorArrowLeft || element == QStyle::PE_IndicatorArrowRight ||
           element == QStyle::PE_IndicatorSpinUp || element == QStyle::PE_IndicatorSpinDown;
}

// A filled triangle pointing as the arrow does, as large as the font asks and the room
// allows, in the colour of the text beside it.
void DrawScaledArrow(QStyle::PrimitiveElement element, const QStyleOption& option,
                     QPainter& painter) {
    const QRectF room = option.rect;
    // The smallest of the three wins: at scale 1.5 in a room 20 wide and 10 high the candidates
    // are 12, 20 and 10, so the size is 10.
    const double size = std::min({8.0 * DesktopFontScale(), room.width(), room.height()});
    const QPointF c = room.center();
    // The triangle is as long at its base as size and half as deep: size 12 gives h 6 and q 3, so
    // an up arrow covers 12 by 6 around the centre.
    const double h = size / 2, q = size / 4;
    QPolygonF arrow;
    switch (element) {
        case QStyle::PE_IndicatorArrowUp:
        case QStyle::PE_IndicatorSpinUp:
            arrow << QPointF(c.x() - h, c.y() + q) << QPointF(c.x() + h, c.y() + q)
                  << QPointF(c.x(), c.y() - q);
            break;
        case QStyle::PE_IndicatorArrowLeft:
            arrow << QPointF(c.x() + q, c.y() - h) << QPointF(c.x() + q, c.y() + h)
                  << QPointF(c.x() - q, c.y());
            break;
        case QStyle::PE_IndicatorArrowRight:
            arrow << QPointF(c.x() - q, c.y() - h) << QPointF(c.x() - q, c.y() + h)
                  << QPointF(c.x() + q, c.y());
            break;
        // Both kinds of down arrow end here.
        default:
            arrow << QPointF(c.x() - h, c.y() - q) << QPointF(c.x() + h, c.y() - q)
                  << QPointF(c.x(), c.y() + q);
            break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const bool enabled = option.state & QStyle::State_Enabled;
    painter.setBrush(option.palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                          QPalette::ButtonText));
    painter.drawPolygon(arrow);
    painter.restore();
}

// The outline a dark palette needs around what the style drew.
void DrawOutline(QStyle::PrimitiveElement element, const QStyleOption& option, QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(FrameLineColor(option.palette), 1));
    // Half a pixel inward on each side centres the one-pixel pen on the edge pixels, so the line
    // stays inside the rectangle.
    const QRectF outline = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (element == QStyle::PE_IndicatorRadioButton)
        painter.drawEllipse(outline);
    else
        painter.drawRect(outline);
    painter.restore();
}

}  // namespace

ReadableStyle::ReadableStyle(QStyle* base) : QProxyStyle(base) {}

int ReadableStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    if (!IsIndicatorMetric(metric)) return size;
    // Rounded to the nearest pixel: 13 at scale 1.5 is 19.5 and gives 20.
    return static_cast<int>(std::lround(size * DesktopFontScale()));
}

void ReadableStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    if (option && IsArrow(element) && DesktopFontScale() > 1) {
        DrawScaledArrow(element, *option, *painter);
        return;
    }
    // A tree's branch: the arrow of a folder that has folders below it.
    if (option && element == PE_IndicatorBranch && DesktopFontScale() > 1) {
        // A branch without children paints nothing at a larger scale, since the return below also
        // skips the base style's drawing of it.
        if (option->state & State_Children)
            DrawScaledArrow(
                option->state & State_Open ? PE_IndicatorArrowDown : PE_IndicatorArrowRight,
                *option, *painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // The outline comes after the base style's drawing, which would otherwise cover it. Without an
    // option there is neither palette nor rectangle to draw from.
    if (!option || !IsDarkPalette(option->palette)) return;
    switch (element) {
        case PE_IndicatorCheckBox:
        case PE_IndicatorRadioButton:
        case PE_FrameLineEdit:
        case PE_FrameGroupBox:
        case PE_Frame:
            DrawOutline(element, *option, *painter);
            break;
        default:
            break;
    }
}

// The style draws a drop-down list's arrow itself, at the screen's scale: with a larger
// font the list is drawn without it, and the arrow drawn larger in its place.
void ReadableStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    // The base style draws everything when this is another control, the option is not a combo
    // box's, the arrow was not asked for, or the font is not enlarged.
    if (control != CC_ComboBox || !list || !(list->subControls & SC_ComboBoxArrow) ||
        DesktopFontScale() <= 1) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The caller's option is const, so the arrow flag is cleared in a copy; the original still
    // serves to find the arrow's rectangle below.
    QStyleOptionComboBox withoutArrow = *list;
    withoutArrow.subControls &= ~SC_ComboBoxArrow;
    QProxyStyle::drawComplexControl(control, &withoutArrow, painter, widget);
    // Copying the plain option part keeps the state and palette, from which the arrow takes its
    // colour.
    QStyleOption arrow = *option;
    arrow.rect = subControlRect(CC_ComboBox, list, SC_ComboBoxArrow, widget);
    DrawScaledArrow(PE_IndicatorArrowDown, arrow, *painter);
}

bool IsDarkPalette(const QPalette& palette) {
    // Lightness runs from 0 to 255: a window colour at 95 is dark, one at 96 is not.
    return palette.color(QPalette::Window).lightness() < 96;
}

QColor FrameLineColor(const QPalette& palette) {
    return IsDarkPalette(palette) ? palette.color(QPalette::WindowText)
                                  : palette.color(QPalette::Mid);
}

void InstallReadableStyle() {
    // A second call finds the wrapper in force and stops, so it is not wrapped again and the sizes
    // are not scaled twice.
    if (qobject_cast<ReadableStyle*>(QApplication::style())) return;
    // The base is a new instance of the current style, made by its name. The wrapper owns it, and
    // the application owns the wrapper.
    QApplication::setStyle(new ReadableStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace tumblot
