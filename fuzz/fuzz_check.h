// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tumblot::fuzz {

// Stops the fuzzer with a report when a property fails: the input is then saved as a
// crash file that reproduces it.
void Check(bool holds, std::string_view property, std::string_view detail = "");

// Reads the fuzzer's bytes as a sequence of fields: each field is the bytes up to the
// next NUL (or to the end). Lets one input carry several texts.
class Fields {
  public:
    Fields(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}
    std::string Next();
    // One byte as a small choice, 0 when the input is used up.
    std::uint8_t NextByte();

  private:
    std::string_view rest_;
};

}  // namespace tumblot::fuzz
