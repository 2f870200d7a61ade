// SPDX-License-Identifier: MIT
#include "text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace tumblot {
namespace {

// Overflowing texts give the largest finite value, so every text reads as a finite number.
constexpr double kLargest = std::numeric_limits<double>::max();

// A carriage return is not in the set, so it stays in the text and ends the number there.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks go before any parsing, so "1 2" reads as 12 and "& H F F" as "&HFF".
std::string WithoutBlanks(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!IsBlank(c)) compact.push_back(c);
    }
    return compact;
}

int DigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Above both bases in use, so a character that is no digit ends the loop in ReadWholeNumber.
    return 99;
}

// The leading run of digits of the given base, as a whole number ("&HFF" gives 255).
double ReadWholeNumber(std::string_view digits, int base) {
    double value = 0;
    for (char c : digits) {
        int digit = DigitValue(c);
        // A digit too large for the base ends the number as well: "&O78" gives 7.
        if (digit >= base) break;
        // A long run of digits can push the product to infinity; the minimum brings it back to the
        // largest finite value.
        value = std::min(value * base + digit, kLargest);
    }
    return value;
}

// The pieces of a leading decimal number, each kept as its characters.
struct DecimalParts {
    bool negative = false;
    // The digit runs are views into the text given to SplitDecimal, so that text must outlive
    // them; TextToNumber keeps it in a local string.
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits;
};

// Moves pos past the digits it returns; without a digit at pos the run is empty and pos stays.
std::string_view DigitRun(std::string_view text, std::size_t& pos) {
    std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

// Splits the longest leading part that forms a number; empty mantissa when there is none.
DecimalParts SplitDecimal(std::string_view text) {
    DecimalParts parts;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        parts.negative = text[pos] == '-';
        ++pos;
    }
    parts.integerDigits = DigitRun(text, pos);
    if (pos < text.size() && text[pos] == '.') {
        // The point is passed even when no digit follows, so "5." and ".5" are both numbers, while
        // "." leaves both runs empty.
        ++pos;
        parts.fractionDigits = DigitRun(text, pos);
    }
    bool hasExponentMark = pos < text.size() && (text[pos] == 'E' || text[pos] == 'e' ||
                                                 text[pos] == 'D' || text[pos] == 'd');
    if (!hasExponentMark) return parts;
    std::size_t exponentPos = pos + 1;
    bool exponentNegative = false;
    if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-')) {
        exponentNegative = text[exponentPos] == '-';
        ++exponentPos;
    }
    // An exponent mark without digits does not continue the number ("1e" gives 1).
    std::string_view exponentDigits = DigitRun(text, exponentPos);
    if (!exponentDigits.empty()) {
        parts.exponentNegative = exponentNegative;
        parts.exponentDigits = exponentDigits;
    }
    return parts;
}

// The power of ten of the leading significant digit, saturated far outside the range of
// double, to tell an overflow from an underflow.
long DecimalMagnitude(const DecimalParts& parts) {
    constexpr long kFar = 1'000'000;
    long exponent = 0;
    // Capping at every digit keeps the next product near ten million at most, so even a 32-bit
    // long cannot overflow on a very long exponent.
    for (char c : parts.exponentDigits) exponent = std::min(kFar, exponent * 10 + (c - '0'));
    if (parts.exponentNegative) exponent = -exponent;
    std::size_t firstSignificant = parts.integerDigits.find_first_not_of('0');
    if (firstSignificant != std::string_view::npos) {
        // "00123" has 5 digits with the first significant one at index 2, which gives 3; a result
        // above 0 therefore means a value of at least 1.
        return exponent + static_cast<long>(parts.integerDigits.size() - firstSignificant);
    }
    long leadingZeros = static_cast<long>(parts.fractionDigits.find_first_not_of('0'));
    return exponent - std::min(kFar, leadingZeros);
}

double ReadDecimal(std::string_view text) {
    DecimalParts parts = SplitDecimal(text);
    // Covers texts such as "abc", "-" and "E5", which have no mantissa digit.
    if (parts.integerDigits.empty() && parts.fractionDigits.empty()) return 0;
    // std::from_chars reads the "C" locale's form whatever the process locale is.
    std::string normal;
    // Both sides of the point get at least one digit and the exponent mark becomes "e": ".5" turns
    // into "0.5" and "1D3" into "1.0e3". The sign stays out and is applied at the end.
    normal.append(parts.integerDigits.empty() ? "0" : parts.integerDigits);
    normal.append(".").append(parts.fractionDigits.empty() ? "0" : parts.fractionDigits);
    if (!parts.exponentDigits.empty()) {
        normal.append(parts.exponentNegative ? "e-" : "e").append(parts.exponentDigits);
    }
    double magnitude = 0;
    auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), magnitude);
    // The same error reports too large and too small, and magnitude is left unset by it. "1e400"
    // has decimal magnitude 401 and gives the largest double; "1e-400" has -399 and gives 0.
    if (error == std::errc::result_out_of_range) {
        magnitude = DecimalMagnitude(parts) > 0 ? kLargest : 0.0;
    }
    // Adding 0.0 turns a negative zero into a plain one, so "-0" gives 0.
    return (parts.negative ? -magnitude : magnitude) + 0.0;
}

// The letter must be passed in upper case; adding 0x20 gives its ASCII lower case.
bool StartsWithRadixMark(std::string_view text, char letter) {
    return text.size() >= 2 && text[0] == '&' && (text[1] == letter || text[1] == letter + 0x20);
}

// The decimal exponent form of values too large or too small for plain decimals.
std::string ExponentForm(bool negative, std::string_view digits, int exponent) {
    std::string text = negative ? "-" : "";
    text.push_back(digits[0]);
    if (digits.size() > 1) text.append(".").append(digits.substr(1));
    text.append(exponent < 0 ? "E-" : "E+");
    int magnitude = std::abs(exponent);
    // The exponent has at least two digits: "1E-07", "1E+15".
    if (magnitude < 10) text.push_back('0');
    text.append(std::to_string(magnitude));
    return text;
}

std::string PlainForm(bool negative, std::string_view digits, int exponent) {
    std::string text = negative ? "-" : "";
    if (exponent < 0) {
        // Digits "25" with exponent -3 get two zeros after the point: "0.0025".
        text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        return text;
    }
    auto integerLength = static_cast<std::size_t>(exponent) + 1;
    // Digits "12" with exponent 3 need four integer places and are filled up to "1200"; "638" with
    // exponent 1 is split below into "63.8".
    if (digits.size() <= integerLength) {
        text.append(digits).append(integerLength - digits.size(), '0');
        return text;
    }
    text.append(digits.substr(0, integerLength)).append(".").append(digits.substr(integerLength));
    return text;
}

}  // namespace

double TextToNumber(std::string_view text) {
    std::string compact = WithoutBlanks(text);
    std::string_view number = compact;
    // The mark must come first: "-&HFF" goes to ReadDecimal and gives 0.
    if (StartsWithRadixMark(number, 'H')) return ReadWholeNumber(number.substr(2), 16);
    if (StartsWithRadixMark(number, 'O')) return ReadWholeNumber(number.substr(2), 8);
    return ReadDecimal(number);
}

std::optional<std::int16_t> RoundToInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double below = std::floor(value);
    double fraction = value - below;
    double rounded = below;
    // floor rounds downwards for negatives too, so the tie rule holds for both signs: -2.5 has -3
    // below it, which is odd, and becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1;
    // The range is tested after rounding: 32767.4 fits, while 32767.5 rounds to 32768 and gives
    // nothing.
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::string NumberToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Takes negative zero too, and guarantees a nonzero leading digit below, so trimming zeros
    // leaves at least one digit.
    if (value == 0) return "0";
    // Scientific form with 15 significant digits, e.g. "-6.38000000000000e+01".
    char buffer[64];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    // The exponent is read from the rounded text, so a value that rounds up to the next power of
    // ten gets the higher exponent.
    std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    bool negative = scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    std::size_t exponentMark = scientific.find('e');
    std::string digits;
    digits.push_back(scientific[0]);
    // Index 1 holds the point, which is skipped: "6.38000000000000" becomes "638" once the zeros
    // are trimmed.
    digits.append(scientific.substr(2, exponentMark - 2));
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent = 0;
    std::string_view exponentText = scientific.substr(exponentMark + 1);
    // std::from_chars accepts a minus sign but no plus.
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Plain form runs from 0.000001 to below 1E+15, so its integer part never needs more than the
    // 15 digits kept.
    if (exponent >= 15 || exponent < -6) return ExponentForm(negative, digits, exponent);
    return PlainForm(negative, digits, exponent);
}

}  // namespace tumblot
