// SPDX-License-Identifier: MIT
#pragma once

#include <QFontMetrics>
#include <QString>

namespace tumblot {

// A message broken into lines no wider than maxWidth pixels and no more than maxLines
// lines, so that its box stays within the screen. Each paragraph (line of the message) is
// broken after its last blank or path separator that leaves the line at least half full,
// otherwise anywhere between two characters (a long name has nowhere better). When the lines would
// still be too many, the middle of the longest paragraph (the path, as a rule) gives way
// to "…", keeping its beginning and its end.
QString FitMessageText(const QString& text, const QFontMetrics& metrics, int maxWidth,
                       int maxLines);

}  // namespace tumblot
