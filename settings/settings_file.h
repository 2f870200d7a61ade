// SPDX-License-Identifier: MIT
#pragma once

#include "app/main_window.h"
#include "platform/platform.h"

namespace tumblot {

// The settings file: Setting.ini in the data directory, eleven lines in a fixed order
// (target folder, pattern, destination folder, output method, file-count limit, size
// limit, unit, counter text, subfolder check, HTML name, list name), each ended
// by CR LF. Number lines carry one space before a non-negative value and one after.

// Runs while the window loads: applies the defaults, then the file's lines one by one.
// A missing file leaves the defaults; a damaged one keeps what was applied before the
// first bad line. Never throws: a bad settings file must not stop the program starting.
void LoadSettings(MainWindow& window, const Platform& platform);

// Runs when the window closes: writes the file beside its final name, then renames it
// over the old one, so a failed save leaves the old file whole; a Setting.ini that is a
// symbolic link is saved through to the file it points to. A failure is shown in an
// error box that names Setting.ini and never stops the window closing. A value the narrow
// code page cannot hold (Windows) keeps the line stored before while every other line is
// saved, and a box names its field.
void SaveSettings(MainWindow& window, const Platform& platform);

}  // namespace tumblot
