// SPDX-License-Identifier: MIT
#include "cli/help_text.h"

#include <algorithm>

namespace tumblot {
namespace {

// Lays out a help page in terminal columns rather than bytes, so that texts with wide characters
// line up too. FormatHelp puts the page together, and its paragraphs and option descriptions are
// cut into lines by Wrap. Wrap and DisplayWidth both step through the UTF-8 with CharacterAt and
// count columns with IsWide, so cutting and padding agree on what a column is.
constexpr int kNamesColumn = 2;
constexpr int kDescriptionColumn = 26;

// The length in bytes of the UTF-8 character at pos, and its code point.
std::size_t CharacterAt(const std::string& text, std::size_t pos, char32_t& code) {
    auto byte = static_cast<unsigned char>(text[pos]);
    std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    // A sequence cut off by the end of the text is not read past it. The length stays at least 1
    // for a pos inside the text, so the callers' loops move on.
    length = std::min(length, text.size() - pos);
    // The mask keeps the lead byte's payload bits: for E3 81 82 the length is 3 and the mask 0x0F,
    // which gives 3, then 0xC1, then U+3042.
    code = length == 1 ? byte : byte & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    return length;
}

bool IsWide(char32_t code) {
    return (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
           (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
           (code >= 0xFFE0 && code <= 0xFFE6);
}

// Closing punctuation that never begins a line.
bool ClosesPhrase(char32_t code) {
    return code == U'\u3001' || code == U'\u3002' || code == U'\uFF09' || code == U'\u300D' ||
           code == U'\uFF0C' || code == U'\uFF1A';
}

// The text cut into lines of at most width columns, at a blank (which goes) or next to a
// wide character (where nothing goes), never before closing punctuation.
std::vector<std::string> Wrap(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t breakAt = std::string::npos;  // in line: where it may be cut
    bool dropAtBreak = false;                 // whether a blank stands there
    bool lastWide = false;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t code = 0;
        const std::size_t length = CharacterAt(text, pos, code);
        const bool wide = IsWide(code);
        if (code == ' ') {
            breakAt = line.size();
            dropAtBreak = true;
        } else if ((wide || lastWide) && !ClosesPhrase(code) && !line.empty()) {
            // Closing punctuation sets no break of its own, so the one before it stands: at width
            // 5, "あい。" is cut before "い", which moves down together with its "。".
            breakAt = line.size();
            dropAtBreak = false;
        }
        // At width 10, "hello world" overflows at the "d": the line is cut at the blank, byte 5,
        // and "worl" is carried over to take the "d".
        if (DisplayWidth(line) + (wide ? 2 : 1) > width && breakAt != std::string::npos) {
            lines.push_back(line.substr(0, breakAt));
            // When the overflowing character is itself the blank, breakAt is the line's size, and
            // substr would throw one past it; min leaves an empty line instead.
            line = line.substr(std::min(line.size(), breakAt + (dropAtBreak ? 1 : 0)));
            // The offset belonged to the line just cut.
            breakAt = std::string::npos;
            if (code == ' ') {
                pos += length;
                lastWide = false;
                continue;
            }
        }
        line.append(text, pos, length);
        lastWide = wide;
        pos += length;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void AppendParagraph(std::string& page, const std::string& text) {
    for (const std::string& line : Wrap(text, kHelpWidth)) page += line + "\n";
}

}  // namespace

int DisplayWidth(const std::string& text) {
    int width = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t code = 0;
        pos += CharacterAt(text, pos, code);
        width += IsWide(code) ? 2 : 1;
    }
    return width;
}

std::string FormatHelp(const std::string& usage, const std::string& description,
                       const std::string& heading, const std::vector<HelpEntry>& entries,
                       const std::string& closing) {
    std::string page;
    AppendParagraph(page, usage);
    AppendParagraph(page, description);
    page += "\n" + heading + "\n";
    const std::string indent(kDescriptionColumn, ' ');
    for (const HelpEntry& entry : entries) {
        std::string names = std::string(kNamesColumn, ' ') + entry.names;
        std::vector<std::string> lines = Wrap(entry.description, kHelpWidth - kDescriptionColumn);
        // At least two blanks part the columns: names of up to 22 columns share a line with their
        // description, longer ones stand alone above it.
        if (DisplayWidth(names) + 2 > kDescriptionColumn) {
            page += names + "\n";
        } else if (!lines.empty()) {
            names += std::string(kDescriptionColumn - DisplayWidth(names), ' ');
            page += names + lines.front() + "\n";
            lines.erase(lines.begin());
        }
        for (const std::string& line : lines) page += indent + line + "\n";
    }
    page += "\n";
    AppendParagraph(page, closing);
    return page;
}

}  // namespace tumblot
