// SPDX-License-Identifier: MIT
#include "platform/qt/message_text.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace tumblot {
namespace {

// The positions between characters (grapheme clusters) of a text, its end included.
QList<qsizetype> CharacterBoundaries(const QString& text) {
    QList<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary())
        boundaries << at;
    return boundaries;
}

// The last blank or path separator after start and before end, after which a line reads
// best broken; -1 when there is none.
qsizetype LastBreakBetween(const QString& text, qsizetype start, qsizetype end) {
    for (qsizetype at = end - 1; at > start; --at)
        if (text[at] == ' ' || text[at] == '/' || text[at] == '\\') return at;
    return -1;
}

QStringList WrapParagraph(const QString& paragraph, const QFontMetrics& metrics, int maxWidth) {
    QStringList lines;
    qsizetype start = 0;
    qsizetype lastFit = 0;
    for (qsizetype end : CharacterBoundaries(paragraph)) {
        if (metrics.horizontalAdvance(paragraph.mid(start, end - start)) <= maxWidth) {
            lastFit = end;
            continue;
        }
        // Break before the character that overflows; one wider than the box stands alone.
        qsizetype cut = lastFit > start ? lastFit : end;
        const qsizetype breakAfter = LastBreakBetween(paragraph, start, cut);
        if (breakAfter >= 0 && breakAfter - start >= (cut - start) / 2) cut = breakAfter + 1;
        lines << paragraph.mid(start, cut - start);
        start = cut;
        lastFit = end;
    }
    lines << paragraph.mid(start);
    return lines;
}

qsizetype WrappedLineCount(const QStringList& paragraphs, const QFontMetrics& metrics,
                           int maxWidth) {
    qsizetype count = 0;
    for (const QString& paragraph : paragraphs)
        count += WrapParagraph(paragraph, metrics, maxWidth).size();
    return count;
}

}  // namespace

QString FitMessageText(const QString& text, const QFontMetrics& metrics, int maxWidth,
                       int maxLines) {
    QStringList paragraphs = text.split('\n');
    if (WrappedLineCount(paragraphs, metrics, maxWidth) > maxLines) {
        auto longest = std::max_element(
            paragraphs.begin(), paragraphs.end(), [&](const QString& a, const QString& b) {
                return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
            });
        const QString whole = *longest;
        // Shrink the longest paragraph by a quarter line at a time until the message fits.
        for (int budget = maxWidth * maxLines; budget > 0; budget -= std::max(maxWidth / 4, 1)) {
            *longest = metrics.elidedText(whole, Qt::ElideMiddle, budget);
            if (WrappedLineCount(paragraphs, metrics, maxWidth) <= maxLines) break;
        }
    }
    QStringList lines;
    for (const QString& paragraph : paragraphs)
        lines << WrapParagraph(paragraph, metrics, maxWidth);
    return lines.join('\n');
}

}  // namespace tumblot
