// SPDX-License-Identifier: MIT
#include "engine/numbered_copies.h"

#include <algorithm>

#include "platform/attributes.h"

namespace tumblot {
namespace {

// Far below the 63 bits of the count, so adding the planned copies cannot overflow.
constexpr std::size_t kMaxDigits = 15;

int DigitCount(std::int64_t value) {
    int digits = 1;
    for (; value >= 10; value /= 10) ++digits;
    return digits;
}

}  // namespace

std::int64_t LeadingCopyNumber(const std::string& name) {
    std::size_t digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
    if (digits == 0 || digits > kMaxDigits || digits >= name.size() || name[digits] != ' ')
        return 0;
    return std::stoll(name.substr(0, digits));
}

NumberedCopies::NumberedCopies(DirectoryListing& listing, const std::string& destinationPrefix,
                               std::int64_t planned) {
    std::int64_t highest = 0;
    for (std::string name = listing.FirstName(destinationPrefix + "*", kListCandidates);
         !name.empty(); name = listing.NextName())
        highest = std::max(highest, LeadingCopyNumber(name));
    listing.EndListing();
    next_ = highest + 1;
    width_ = std::max(2, DigitCount(highest + std::max<std::int64_t>(planned, 1)));
}

std::string NumberedCopies::NextName(const std::string& fileName) const {
    std::string number = std::to_string(next_);
    if (number.size() < static_cast<std::size_t>(width_))
        number.insert(0, static_cast<std::size_t>(width_) - number.size(), '0');
    return number + " " + fileName;
}

}  // namespace tumblot
