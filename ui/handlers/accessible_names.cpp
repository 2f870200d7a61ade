// SPDX-License-Identifier: MIT
#include "ui/handlers/accessible_names.h"

#include "platform/main_window.h"

namespace tumblot {

// Builds the spoken texts from the values passed in: a size caption gives the megabyte
// description, any other caption the file-count one, and numbers go in as given.
std::string CounterDescription(const std::string& unitCaption) {
    return IsSizeUnit(unitCaption) ? "単位: MB" : "単位: ファイル数";
}

std::string ProgressAnnouncement(int percent) { return "出力中 " + std::to_string(percent) + "%"; }

std::string FinishedAnnouncement(std::int64_t delivered) {
    return "出力完了 " + std::to_string(delivered) + " ファイル";
}

}  // namespace tumblot
