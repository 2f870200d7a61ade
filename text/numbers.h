// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumblot {

// The numeric value of a text, read the forgiving way the window's fields are read:
// blanks, tabs and line feeds are skipped wherever they stand, then the longest leading
// number is taken (sign, digits with at most one ".", exponent E or D; &H hexadecimal and
// &O octal whole numbers). A text that does not begin with a number gives 0. The result
// is always finite: a number too large for a double gives the largest one of its sign.
double TextToNumber(std::string_view text);

// Rounds to the nearest whole number, a tie going to the even neighbour (2.5 -> 2,
// 3.5 -> 4). Empty when the result lies outside -32768..32767 or the value is not finite.
std::optional<std::int16_t> RoundToInt16(double value);

// Plain decimal text of a value rounded to 15 significant digits: "." as decimal point
// whatever the process locale, no trailing zeros or point, "-" for negatives, no blank.
std::string NumberToText(double value);

}  // namespace tumblot
