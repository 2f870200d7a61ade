// SPDX-License-Identifier: MIT
#include "ui/handlers/mainform_handlers.h"

#include <optional>

#include "app/text_catalogue.h"
#include "platform/attributes.h"
#include "platform/path_guard.h"
#include "platform/platform_error.h"
#include "text/numbers.h"

namespace tumblot {
namespace {

// Moves values between the main window's controls and its state: the counter text with the two
// limits behind it, and the two folder boxes. The window's current unit decides whether the
// counter text is a size or a file count, both for storing it and for the spinner's step. Browsing
// writes no folder itself; it only leaves a mark in the state that the chooser goes by.
bool InMegabyteMode(const MainWindow& window) { return IsSizeUnit(window.LimitUnit()); }

void StoreCounterUnderCurrentUnit(MainWindow& window) {
    double value = TextToNumber(window.CounterText());
    if (InMegabyteMode(window)) {
        window.State().SizeLimit = value;
        return;
    }
    if (std::optional<std::int16_t> count = RoundToInt16(value)) window.State().FileLimit = *count;
}

void ShowSelectedUnit(MainWindow& window, int index) {
    if (index == 0) {
        window.SetLimitUnit(kCountUnit);
        window.SetCounterText(std::to_string(window.State().FileLimit));
    } else {
        window.SetLimitUnit(kSizeUnit);
        window.SetCounterText(NumberToText(window.State().SizeLimit));
    }
}

void SetBoxText(MainWindow& window, FolderBox box, const std::string& text) {
    if (box == FolderBox::Target)
        window.SetFolderNameText(text);
    else
        window.SetToFolderText(text);
}

}  // namespace

double SpinnerStep(const MainWindow& window) { return InMegabyteMode(window) ? 0.1 : 1.0; }

void UnitToggle(MainWindow& window, int index) {
    // Has to come first: ShowSelectedUnit replaces both the unit and the counter text, so a typed
    // 50 would be gone before it was stored.
    StoreCounterUnderCurrentUnit(window);
    ShowSelectedUnit(window, index);
}

void SpinnerUp(MainWindow& window) {
    window.SetCounterText(NumberToText(TextToNumber(window.CounterText()) + SpinnerStep(window)));
}

void SpinnerDown(MainWindow& window) {
    // This can put a negative value in the box for a moment: with a step of 1, a count of 0
    // becomes -1, which the check below turns back into 0.
    window.SetCounterText(NumberToText(TextToNumber(window.CounterText()) - SpinnerStep(window)));
    // Judged on the text as shown, read back after the step.
    if (!(TextToNumber(window.CounterText()) > 0)) window.SetCounterText("0");
}

void DropOnFolderBox(MainWindow& window, FolderBox box, const std::vector<std::string>& paths,
                     FileOperations& files, const PathStyle& pathStyle, Dialogs& dialogs) {
    if (paths.empty() || paths.front().empty()) return;
    const std::string& first = paths.front();
    if (HoldsNul(first)) {
        dialogs.ShowMessage(Tr(texts::kNulInDroppedName, {WithNulShown(first)}),
                            Tr(texts::kErrorTitle), MessageButtons::Ok);
        return;
    }
    int attributes = 0;
    try {
        attributes = files.Attributes(first);
    } catch (const PlatformError&) {
        return;  // gone since the drag started: nothing to take
    }
    SetBoxText(window, box, (attributes & kAttrDirectory) ? first : pathStyle.FolderOfFile(first));
}

void BrowseTargetFolder(MainWindow& window, const std::function<void()>& openChooser) {
    // Set before the chooser opens, because its handlers read this to pick their box: 0 means the
    // target, any other value, such as the -1 used below, the destination.
    window.State().ToorFrom = 0;
    openChooser();
}

void BrowseDestinationFolder(MainWindow& window, const std::function<void()>& openChooser) {
    window.State().ToorFrom = -1;
    openChooser();
}

}  // namespace tumblot
