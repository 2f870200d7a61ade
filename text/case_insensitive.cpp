// SPDX-License-Identifier: MIT
#include "text/case_insensitive.h"

#include <cstdint>

namespace tumblot {
namespace {

// The simple case folding of Unicode's CaseFolding.txt, generated into the table.
#include "text/case_folding_table.inc"

// Case folding of one code point: every letter with a case partner maps to the form
// Unicode folds it to (mostly its lower-case letter); everything else maps to itself.
char32_t FoldCodePoint(char32_t c) {
    const char32_t page = c / 256;
    if (page >= kFoldPageCount) return c;
    return static_cast<char32_t>(static_cast<std::int32_t>(c) +
                                 kFoldDeltas[kFoldRowOfPage[page]][c % 256]);
}

// A byte that does not begin a well-formed UTF-8 sequence stands for itself, kept apart
// from every code point so that it only ever equals the same byte.
constexpr char32_t kRawByteBase = 0x110000;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the well-formed UTF-8 sequence at pos (no overlong forms, no surrogates,
// nothing above U+10FFFF); anything else is one raw byte.
FoldedCharacter DecodeAt(std::string_view text, std::size_t pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    unsigned char lead = byte(0);
    std::size_t left = text.size() - pos;
    FoldedCharacter raw{kRawByteBase + lead, 1};
    if (lead < 0x80) return {lead, 1};
    if (lead >= 0xC2 && lead <= 0xDF && left >= 2 && IsContinuation(byte(1))) {
        return {static_cast<char32_t>((lead & 0x1F) << 6 | (byte(1) & 0x3F)), 2};
    }
    if (lead >= 0xE0 && lead <= 0xEF && left >= 3 && IsContinuation(byte(1)) &&
        IsContinuation(byte(2))) {
        char32_t c = (lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
        if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) return raw;
        return {c, 3};
    }
    if (lead >= 0xF0 && lead <= 0xF4 && left >= 4 && IsContinuation(byte(1)) &&
        IsContinuation(byte(2)) && IsContinuation(byte(3))) {
        char32_t c =
            (lead & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
        if (c < 0x10000 || c > 0x10FFFF) return raw;
        return {c, 4};
    }
    return raw;
}

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c; }

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

}  // namespace

FoldedCharacter FoldedCharacterAt(std::string_view text, std::size_t pos) {
    if (IsAscii(text[pos])) return {static_cast<char32_t>(FoldAscii(text[pos])), 1};
    FoldedCharacter decoded = DecodeAt(text, pos);
    return {FoldCodePoint(decoded.value), decoded.length};
}

bool IsRawByte(const FoldedCharacter& character) { return character.value >= kRawByteBase; }

std::optional<std::size_t> MatchLengthAt(std::string_view text, std::size_t pos,
                                         std::string_view needle) {
    std::size_t t = pos;
    std::size_t n = 0;
    while (n < needle.size()) {
        if (t >= text.size()) return std::nullopt;
        // Names and paths are mostly ASCII: compare those bytes without decoding.
        if (IsAscii(text[t]) && IsAscii(needle[n])) {
            if (FoldAscii(text[t]) != FoldAscii(needle[n])) return std::nullopt;
            ++t;
            ++n;
            continue;
        }
        FoldedCharacter a = FoldedCharacterAt(text, t);
        FoldedCharacter b = FoldedCharacterAt(needle, n);
        if (a.value != b.value) return std::nullopt;
        t += a.length;
        n += b.length;
    }
    return t - pos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    std::optional<std::size_t> length = MatchLengthAt(a, 0, b);
    return length && *length == a.size();
}

std::size_t FindIgnoreCase(std::string_view text, std::string_view needle, std::size_t from) {
    if (from > text.size()) return std::string_view::npos;
    for (std::size_t pos = from;; pos += FoldedCharacterAt(text, pos).length) {
        if (MatchLengthAt(text, pos, needle)) return pos;
        if (pos >= text.size()) return std::string_view::npos;
    }
}

std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view what,
                                 std::string_view with) {
    if (what.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t done = 0;
    while (true) {
        std::size_t found = FindIgnoreCase(text, what, done);
        if (found == std::string_view::npos) break;
        result.append(text.substr(done, found - done));
        result.append(with);
        done = found + *MatchLengthAt(text, found, what);
    }
    result.append(text.substr(done));
    return result;
}

}  // namespace tumblot
