// SPDX-License-Identifier: MIT
#include "text/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace tumblot::test {
namespace {

// Checks reading numbers from text, rounding to 16 bits and writing numbers as text. Reading takes
// the longest leading number and gives 0 where there is none, so no input counts as an error. The
// last test joins both directions and leans on the overflow rule checked before it.
struct TextCase {
    const char* text;
    double value;
};

TEST(TextToNumber, ReadsTheLongestLeadingNumber) {
    // An exponent without digits is dropped and the number before it kept, so "1e+" is 1. D works
    // like E: "1d-2" is 0.01.
    const TextCase cases[] = {
        {"", 0},       {"10", 10},    {"63.8", 63.8}, {"12abc", 12},  {"1,5", 1},
        {"abc", 0},    {"-7", -7},    {"+7", 7},      {"--7", 0},     {"+-7", 0},
        {".5", 0.5},   {"5.", 5},     {".", 0},       {"-", 0},       {"1.2.3", 1.2},
        {"1e3", 1000}, {"1E3", 1000}, {"1D3", 1000},  {"1d-2", 0.01}, {"2.5E+2", 250},
        {"1e", 1},     {"1e+", 1},    {"1ex", 1},     {"e5", 0},      {"0012", 12},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(TextToNumber, SkipsBlanksTabsAndLineFeedsAnywhere) {
    const TextCase cases[] = {
        {"  42", 42},
        {"4 2", 42},
        {"\t-\t1 2 . 5", -12.5},
        {"1\n0", 10},
        {"1 e 2", 100},
        {"& H 1F", 31},
        // A carriage return is no blank: it ends the number.
        {"1\r2", 1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(TextToNumber, ReadsHexadecimalAndOctalWholeNumbers) {
    // Reading stops at the first character that is no digit of the base, so "&o8" is 0. "&HFFFF"
    // stays 65535 and does not wrap to -1.
    const TextCase cases[] = {
        {"&H10", 16}, {"&hff", 255}, {"&HFFFF", 65535}, {"&H1G", 1}, {"&H", 0},
        {"&O17", 15}, {"&o8", 0},    {"&O777", 511},    {"&X1", 0},  {"&H1.5", 1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(TextToNumber, OverflowGivesTheLargestFiniteValueAndUnderflowZero) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    EXPECT_EQ(TextToNumber("1e400"), kLargest);
    EXPECT_EQ(TextToNumber("-1e400"), -kLargest);
    // 300 hexadecimal digits reach about 2 to the power 1200, beyond the 1024 where a double ends.
    EXPECT_EQ(TextToNumber("&H" + std::string(300, 'F')), kLargest);
    EXPECT_EQ(TextToNumber("0.0001e-400"), 0.0);
    EXPECT_EQ(TextToNumber("1e-99999999999999999999"), 0.0);
    EXPECT_EQ(TextToNumber(std::string(400, '9')), kLargest);
    // -0.0 == 0.0 holds, so the sign bit is the one way to see a negative zero.
    EXPECT_FALSE(std::signbit(TextToNumber("-0")));
}

TEST(RoundToInt16, RoundsTiesToEvenAndChecksTheRange) {
    struct Case {
        double value;
        std::optional<std::int16_t> result;
    };
    // The range is checked after rounding: 32767.5 ties to the even 32768 and is out, while
    // -32768.5 ties to the even -32768 and is in.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999, 2},
        {2.5001, 3},
        {0.5, 0},
        {-0.5, 0},
        {10, 10},
        {32767, 32767},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768, -32768},
        {-32768.5, -32768},
        {-32768.6, std::nullopt},
        {1e10, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt16(c.value), c.result) << c.value;
    }
}

TEST(NumberToText, WritesFifteenSignificantDigitsInPlainDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    // The form is chosen after rounding to 15 digits: 999999999999999.9 has 16, rounds up to 1E+15
    // and so gets an exponent.
    const Case cases[] = {
        {63.8, "63.8"},
        {10, "10"},
        {0.1 + 0.2, "0.3"},
        {0, "0"},
        {-0.0, "0"},
        {-1.5, "-1.5"},
        {66899148.8, "66899148.8"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {0.000123, "0.000123"},
        {0.000001, "0.000001"},
        {1e15, "1E+15"},
        {-2.5e20, "-2.5E+20"},
        {1e-7, "1E-07"},
        {999999999999999.9, "1E+15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberToText(c.value), c.text) << c.value;
    }
}

TEST(NumberToText, IgnoresTheProcessLocale) {
    // A locale with a decimal comma, when the machine has one; the C locale otherwise.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // A copy, because a later setlocale call may overwrite the text its result points to.
    std::string saved = previous ? previous : "C";
    bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") ||
                    std::setlocale(LC_ALL, "fr_FR.UTF-8") ||
                    std::setlocale(LC_ALL, "German_Germany.1252");  // the Windows runtime's name
    EXPECT_EQ(NumberToText(63.8), "63.8");
    EXPECT_DOUBLE_EQ(TextToNumber("63.8"), 63.8);
    // The locale belongs to the whole process, so it is restored before the skip below can leave
    // the test.
    std::setlocale(LC_ALL, saved.c_str());
    if (!switched) GTEST_SKIP() << "no locale with a decimal comma installed";
}

TEST(NumberToText, ReadsBackToTheSameValueWithinFifteenDigits) {
    const double values[] = {63.8,          1.0 / 7, -123.456e-3,
                             6.02214076e23, 5e-324,  1.7976931348623157e308,
                             0.1 + 0.2,     32767.5};
    for (double value : values) {
        double back = TextToNumber(NumberToText(value));
        // Rounding to 15 digits shifts a value by at most 5e-15 of itself. The largest double
        // rounds up past the range and returns through the clamp to the largest finite value; for
        // 5e-324 the tolerance underflows to 0, so it must come back exactly.
        EXPECT_LE(std::abs(back - value), std::abs(value) * 1e-14) << NumberToText(value);
    }
}

}  // namespace
}  // namespace tumblot::test
