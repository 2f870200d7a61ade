// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "app/draw_options.h"
#include "app/main_window.h"
#include "platform/platform.h"

namespace tumblot {

// The whole work of the start button: reads the limit, checks the folder fields, prepares
// the output, counts the candidates, draws them at random without repetition up to the
// limit, hands each taken file to the output method, finishes the output and restores
// the idle caption. A failing file operation or an exceeded limit shows an error box and
// never escapes: the output is finished as far as it can be.
void RunSelection(MainWindow& window, const Platform& platform);

// How a run ended, for a caller without a window (the command line), which tells it by its
// exit status.
struct RunOutcome {
    std::int64_t delivered = 0;
    std::int32_t candidates = 0;
    // The run stopped at its limit (the file count or the size), not for want of files.
    bool limitReached = false;
    // A failure ended the run, or a check refused it, with its error box.
    bool failed = false;
    // The window was being closed (or the program asked to end) during the run.
    bool interrupted = false;
    // The seed the draw took, fixed or from the clock: the same seed on the same tree gives
    // the same draw again. None when the run drew nothing (no candidates, or refused).
    std::optional<std::uint64_t> seed;
};

// The same run with what the options dialog or the command line asks beyond it.
RunOutcome RunSelection(MainWindow& window, const Platform& platform, const DrawOptions& options);

}  // namespace tumblot
