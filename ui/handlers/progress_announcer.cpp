// SPDX-License-Identifier: MIT
#include "ui/handlers/progress_announcer.h"

#include <algorithm>
#include <cmath>

#include "ui/handlers/accessible_names.h"

namespace tumblot {

// Called at every taken file: the clock is read only when the percentage has moved into a
// tenth not told yet, at most a hundred times a run.
void ProgressAnnouncer::Progress(double percent) {
    if (std::isnan(percent)) return;
    const int heard = static_cast<int>(std::floor(std::clamp(percent, 0.0, 100.0)));
    if (!quietSince_) {
        quietSince_ = clock_.Now();
        lastHeard_ = heard;
        return;
    }
    const int tenth = heard / 10;
    if (tenth <= lastTenth_ || heard == lastHeard_) return;
    lastHeard_ = heard;
    const auto now = clock_.Now();
    if (now - *quietSince_ < kQuietTime) return;
    quietSince_ = now;
    lastTenth_ = tenth;
    tellProgress_(ProgressAnnouncement(heard));
}

void ProgressAnnouncer::Ended(std::int64_t delivered, bool stopped) {
    Reset();
    tellEnd_(stopped ? StoppedAnnouncement(delivered) : FinishedAnnouncement(delivered));
}

void ProgressAnnouncer::Failed() { Reset(); }

void ProgressAnnouncer::Reset() {
    quietSince_.reset();
    lastTenth_ = -1;
    lastHeard_ = -1;
}

}  // namespace tumblot
