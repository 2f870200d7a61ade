// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/directory_listing.h"

namespace tumblot::test {

// Every name a listing of pattern returns, in the listing's order.
inline std::vector<std::string> ListAll(DirectoryListing& listing, const std::string& pattern,
                                        int admittedAttributes) {
    std::vector<std::string> names;
    for (std::string name = listing.FirstName(pattern, admittedAttributes); !name.empty();
         name = listing.NextName())
        names.push_back(name);
    return names;
}

}  // namespace tumblot::test
