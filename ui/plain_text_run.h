// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tumblot {

// The attributes of a text without any: one run over the whole text, whatever the offset
// asked for. A run of no length would make a screen reader that splits the text by its
// runs drop the last character.
inline QString PlainTextRun(int characterCount, int* start, int* end) {
    *start = 0;
    *end = characterCount;
    return QString();
}

}  // namespace tumblot
