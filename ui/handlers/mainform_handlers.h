// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/dialogs.h"
#include "platform/file_operations.h"
#include "platform/path_style.h"

namespace tumblot {

// Runs when option button `index` of OPTOption becomes selected (0 file count, 1 size).
// Stores the counter under the current unit (the window's, not the index's), then shows the
// value of the selected unit. A file count that does not fit 16 bits leaves FileLimit as
// it was, so the value shown on the way back is the last one that could be stored.
void UnitToggle(MainWindow& window, int index);

// One press of the spinner's arrows: steps the counter text by 0.1 in megabyte mode,
// else by 1. The down arrow never leaves a value below 0.
void SpinnerUp(MainWindow& window);
void SpinnerDown(MainWindow& window);
// The step of one press: 0.1 in megabyte mode, else 1.
double SpinnerStep(const MainWindow& window);

// The two folder boxes that accept dropped files and folders.
enum class FolderBox { Target, Destination };

// Files or folders dropped onto a folder box, as the paths of the dropped file list (empty
// when the data carries no file list). Only the first path counts: a folder is taken as
// it is, a file gives its folder. A path whose attributes cannot be read changes nothing;
// one holding a NUL, which no path can hold, is refused with an error box.
void DropOnFolderBox(MainWindow& window, FolderBox box, const std::vector<std::string>& paths,
                     FileOperations& files, const PathStyle& pathStyle, Dialogs& dialogs);

// The browse buttons: tell the folder chooser which box it serves, then open it.
void BrowseTargetFolder(MainWindow& window, const std::function<void()>& openChooser);
void BrowseDestinationFolder(MainWindow& window, const std::function<void()>& openChooser);

}  // namespace tumblot
