// SPDX-License-Identifier: MIT
#include "ui/handlers/progress_announcer.h"

#include <algorithm>
#include <cmath>

#include "ui/handlers/accessible_names.h"

namespace tumblot {

void ProgressAnnouncer::Progress(double percent) {
    if (std::isnan(percent)) return;
    const int heard = static_cast<int>(std::floor(std::clamp(percent, 0.0, 100.0)));
    const int tenth = heard / 10;
    if (tenth <= lastTenth_) return;
    lastTenth_ = tenth;
    tellProgress_(ProgressAnnouncement(heard));
}

void ProgressAnnouncer::Ended(std::int64_t delivered, bool stopped) {
    lastTenth_ = -1;
    tellEnd_(stopped ? StoppedAnnouncement(delivered) : FinishedAnnouncement(delivered));
}

void ProgressAnnouncer::Failed() { lastTenth_ = -1; }

}  // namespace tumblot
