// SPDX-License-Identifier: MIT
#include "app/main_window.h"

#include "text/case_insensitive.h"

namespace tumblot {

bool IsSizeUnit(const std::string& unitCaption) {
    return EqualsIgnoreCase(unitCaption, kSizeUnitCaption);
}

}  // namespace tumblot
