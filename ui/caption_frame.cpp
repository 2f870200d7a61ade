// SPDX-License-Identifier: MIT
#include "ui/caption_frame.h"

#include <QPainter>
#include <QStyle>

#include "ui/readable_style.h"

namespace tumblot {

// Paints a group box by hand: a rounded border whose top line runs at half the caption's height,
// then a patch of window colour over that line, then the caption on the patch.
void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int captionHeight = fontMetrics().height();
    painter.setPen(FrameLineColor(palette()));
    // The -1 keeps the right and bottom lines inside the widget.
    painter.drawRoundedRect(
        QRectF(rect().adjusted(0, captionHeight / 2, -1, -1)).translated(0.5, 0.5), 2, 2);

    const int captionIndent = captionHeight / 2;
    QRect caption(captionIndent, 0, fontMetrics().horizontalAdvance(title()) + 4, captionHeight);
    painter.fillRect(caption, palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

}  // namespace tumblot
