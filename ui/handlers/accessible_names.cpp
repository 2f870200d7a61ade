// SPDX-License-Identifier: MIT
#include "ui/handlers/accessible_names.h"

#include "app/main_window.h"
#include "app/text_catalogue.h"

namespace tumblot {

std::string CounterDescription(const std::string& unit) {
    return Tr(IsSizeUnit(unit) ? texts::kMegabyteUnitName : texts::kFileCountUnitName);
}

std::string ProgressAnnouncement(int percent) {
    return Tr(texts::kProgressAnnouncement, {std::to_string(percent)});
}

std::string FinishedAnnouncement(std::int64_t delivered) {
    return Tr(texts::kFinishedAnnouncement, {std::to_string(delivered)});
}

}  // namespace tumblot
