// SPDX-License-Identifier: MIT
#include "ui/handlers/progress_announcer.h"

#include <algorithm>
#include <cmath>

#include "ui/handlers/accessible_names.h"

namespace tumblot {

// Thins out progress by remembering the last tenth spoken: 37.9 is heard as 37, tenth 3, and
// dropped if 3 was already reached. Finished resets that memory to -1, below tenth 0, so the next
// run's 0 % is heard.
void ProgressAnnouncer::Progress(double percent) {
    if (std::isnan(percent)) return;
    const int heard = static_cast<int>(std::floor(std::clamp(percent, 0.0, 100.0)));
    const int tenth = heard / 10;
    if (tenth <= lastTenth_) return;
    lastTenth_ = tenth;
    announce_(ProgressAnnouncement(heard));
}

void ProgressAnnouncer::Finished(std::int64_t delivered) {
    lastTenth_ = -1;
    announce_(FinishedAnnouncement(delivered));
}

}  // namespace tumblot
