// SPDX-License-Identifier: MIT
#include "tools/lnkforge/shortcut_names.h"

namespace tumblot {

namespace {

// The longest start of text within maxBytes that does not end inside a UTF-8 sequence.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte cut off, so stepping back while it is a continuation byte leaves
    // end on the start of a character. "aé" (61 C3 A9) cut at 2 bytes steps from A9 to C3 and
    // gives "a".
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

std::string NumberedName(std::string_view fileName, int number, std::size_t maxBytes) {
    std::size_t dot = fileName.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) dot = fileName.size();
    std::string_view stem = fileName.substr(0, dot);
    std::string_view extension = fileName.substr(dot);
    std::string suffix = number <= 1 ? "" : " (" + std::to_string(number) + ")";
    std::size_t fixed = suffix.size() + extension.size();
    // The stem alone gives way. "abcdef.jpg" as number 2 within 12 bytes: " (2)" and ".jpg" take
    // 8, so the stem is cut to 4 and the name is "abcd (2).jpg". Testing fixed < maxBytes first
    // keeps the unsigned subtraction from wrapping.
    if (stem.size() + fixed > maxBytes) {
        stem = fixed < maxBytes ? Utf8Prefix(stem, maxBytes - fixed) : std::string_view();
        if (stem.empty()) return "";
    }
    std::string name(stem);
    name += suffix;
    name += extension;
    return name;
}

std::string_view FileNamePart(std::string_view path, std::string_view separators) {
    std::size_t last = path.find_last_of(separators);
    // A path that ends in a separator gives "".
    return last == std::string_view::npos ? path : path.substr(last + 1);
}

std::vector<std::string> PathListLines(std::string_view contents) {
    std::vector<std::string> lines;
    while (!contents.empty()) {
        std::size_t end = contents.find('\n');
        std::string_view line = contents.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) lines.emplace_back(line);
        // The last line needs no LF: substr has already taken the rest.
        if (end == std::string_view::npos) break;
        contents.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace tumblot
