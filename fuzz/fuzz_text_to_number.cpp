// SPDX-License-Identifier: MIT
// TextToNumber on arbitrary text, and NumberToText of arbitrary doubles read back.
#include <cmath>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "text/numbers.h"

namespace {

using tumblot::fuzz::Check;

// The text of a finite value reads back as the same value within 15 significant digits.
void CheckReadsBack(double value) {
    if (!std::isfinite(value)) return;
    std::string text = tumblot::NumberToText(value);
    double back = tumblot::TextToNumber(text);
    Check(std::abs(back - value) <= std::abs(value) * 1e-14, "NumberToText reads back", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    double value = tumblot::TextToNumber(text);
    Check(std::isfinite(value), "TextToNumber gives a finite value", text);
    CheckReadsBack(value);
    std::optional<std::int16_t> rounded = tumblot::RoundToInt16(value);
    Check(!rounded || std::abs(*rounded - value) <= 0.5, "RoundToInt16 is nearest", text);

    // The same bytes as a raw double reach values no text spells, denormals included.
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        CheckReadsBack(raw);
    }
    return 0;
}
