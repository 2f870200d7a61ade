// SPDX-License-Identifier: MIT
#include "app/main_window.h"

#include "app/text_catalogue.h"
#include "text/case_insensitive.h"

namespace tumblot {

// Interprets the stored unit of the limit: whether it means a size, and which caption shows it.
bool IsSizeUnit(const std::string& unit) { return EqualsIgnoreCase(unit, kSizeUnit); }

std::string UnitCaption(const std::string& unit) {
    // Compares with the untranslated source text, case included, so "mb" comes back unchanged
    // although IsSizeUnit accepts it.
    for (const Text& caption : {texts::kFilesUnit, texts::kFileUnit, texts::kMegabyteUnit})
        if (unit == caption.source) return Tr(caption);
    return unit;
}

}  // namespace tumblot
