// SPDX-License-Identifier: MIT
#include "engine/renamed_copies.h"

#include "app/text_catalogue.h"

namespace tumblot {

// Counts renamed copies and keeps the first pair: only the first Add finds the count at 0 and
// stores its paths.
void RenamedCopies::Add(const std::string& source, const std::string& copy) {
    if (count_++ > 0) return;
    firstSource_ = source;
    firstCopy_ = copy;
}

std::string RenamedCopies::Message() const {
    return Tr(texts::kRenamedCopies, {std::to_string(count_), firstSource_, firstCopy_});
}

}  // namespace tumblot
