// SPDX-License-Identifier: MIT
#include "fuzz/fuzz_check.h"

#include <cstdio>
#include <cstdlib>

namespace tumblot::fuzz {

// Reports failed properties and cuts the fuzzer's input into fields; each read shortens the shared
// rest_ view, so call order decides which bytes a caller gets.
void Check(bool holds, std::string_view property, std::string_view detail) {
    if (holds) return;
    std::fprintf(stderr, "Property failed: %.*s\n%.*s\n", static_cast<int>(property.size()),
                 property.data(), static_cast<int>(detail.size()), detail.data());
    std::abort();
}

std::string Fields::Next() {
    std::size_t end = rest_.find('\0');
    std::string field(rest_.substr(0, end));
    // For npos, end + 1 would wrap to 0 and leave the last field unread.
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return field;
}

std::uint8_t Fields::NextByte() {
    if (rest_.empty()) return 0;
    auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
}

}  // namespace tumblot::fuzz
