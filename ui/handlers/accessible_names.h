// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace tumblot {

// What assistive tools (screen readers) hear of the windows beyond their visible captions:
// the names of controls whose caption does not say what they are, and the spoken progress
// of a run. None of these is shown on the screen.

// The names themselves are in the texts catalogue (app/text_catalogue.h, "Accessible").

// The counter's description: the unit of the limit.
std::string CounterDescription(const std::string& unit);

// Spoken while a run goes on and once when it ends.
std::string ProgressAnnouncement(int percent);
std::string FinishedAnnouncement(std::int64_t delivered);

}  // namespace tumblot
