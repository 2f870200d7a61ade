// SPDX-License-Identifier: MIT
#pragma once

#include "app/main_window.h"
#include "engine/draw_options.h"
#include "platform/platform.h"

namespace tumblot {

// The whole work of the start button: reads the limit, checks the folder fields, prepares
// the output, counts the candidates, draws them at random without repetition up to the
// limit, hands each taken file to the output method, finishes the output and restores
// the idle caption. A failing file operation or an exceeded limit shows an error box and
// never escapes: the output is finished as far as it can be.
void RunSelection(MainWindow& window, const Platform& platform);
// The same run with what the options dialog or the command line asks beyond it.
void RunSelection(MainWindow& window, const Platform& platform, const DrawOptions& options);

}  // namespace tumblot
