// SPDX-License-Identifier: MIT
#include "cli/command_line_run.h"

#include <cstdio>

#include "app/error_message.h"
#include "app/text_catalogue.h"
#include "cli/console.h"
#include "cli/headless_window.h"
#include "cli/standard_output.h"
#include "cli/terminal_dialogs.h"
#include "engine/draw_history.h"
#include "engine/selection_run.h"
#include "platform/line_break_names.h"
#include "platform/paths.h"
#include "platform/platform_error.h"
#include "text/numbers.h"

namespace tumblot {
namespace {

std::string DefaultName(const DrawRequest& request) {
    if (request.method == OutputMethod::HtmlAbsolute ||
        request.method == OutputMethod::HtmlRelative)
        return MainWindowState{}.HtmlName;
    return request.listFormat == ListFormat::Paths ? MainWindowState{}.ListName : "List.m3u8";
}

// Where the output goes: the destination folder and the output file's name in it, or
// standard output (an empty name) for a list or playlist without a file.
struct OutputPlace {
    std::string folder;
    std::string name;
};

OutputPlace PlaceOfOutput(const DrawRequest& request, const std::string& separator) {
    if (!request.destination.empty())
        return {AbsolutePath(request.destination), DefaultName(request)};
    if (!request.output.empty() && request.output != "-") {
        const std::string file = AbsolutePath(request.output);
        return {FolderPart(file, separator), FileNamePart(file, separator)};
    }
    return {CurrentFolder(), {}};
}

void SetWindow(HeadlessWindow& window, const DrawRequest& request, const OutputPlace& place) {
    window.folderName = AbsolutePath(request.source);
    window.toFolder = place.folder;
    window.ext = request.patterns.empty() ? "*" : request.patterns.front();
    window.subValue = request.recursive ? 1 : 0;
    window.outIndex = IndexOfMethod(request.method);
    if (request.megabytes) {
        window.counter = NumberToText(*request.megabytes);
        window.selectedOption = 1;
        window.limitUnit = kSizeUnit;
    } else {
        window.counter = std::to_string(request.count);
    }
}

DrawOptions OptionsOf(const DrawRequest& request) {
    DrawOptions options;
    if (request.patterns.size() > 1)
        options.morePatterns.assign(request.patterns.begin() + 1, request.patterns.end());
    options.exclusions = request.exclusions;
    options.seed = request.seed;
    options.dryRun = request.dryRun;
    options.listFormat = request.listFormat;
    options.noRepeat = request.noRepeat;
    options.perFolder = request.perFolder;
    options.numberCopies = request.number;
    options.fill = request.fill;
    options.reserveMegabytes = request.reserveMegabytes;
    return options;
}

// --forget: the target folder's history of drawn files goes before the draw, which then
// starts a new round. False, after its line, when the history could not be removed.
bool ForgetHistory(const Platform& platform, const std::string& targetFolder) {
    try {
        ForgetDrawHistory(platform, targetFolder);
        return true;
    } catch (const PlatformError& error) {
        std::fputs(MessageLines(ErrorMessage(error)).c_str(), stderr);
        return false;
    }
}

int ExitStatus(const DrawRequest& request, const RunOutcome& outcome) {
    if (outcome.interrupted) return kExitInterrupted;
    if (outcome.failed) return kExitFailed;
    const bool asAsked =
        request.megabytes ? outcome.limitReached : outcome.delivered >= request.count;
    return asAsked ? kExitAsAsked : kExitFewer;
}

}  // namespace

int RunFromCommandLine(const DrawRequest& request, NativeServices& native) {
    const OutputPlace place = PlaceOfOutput(request, native.Paths().Separator());
    const bool copies = request.method == OutputMethod::Copy && !request.dryRun;
    const bool listToStandardOutput = request.method == OutputMethod::List && place.name.empty();
    const bool toStandardOutput = request.dryRun || listToStandardOutput;
    // Paths on the terminal would break into the progress line.
    const bool progressShown = StandardErrorIsTerminal() && !request.quiet &&
                               !(toStandardOutput && StandardOutputIsTerminal());
    ProgressLine progress(progressShown, request.megabytes.has_value(),
                          request.megabytes.value_or(static_cast<double>(request.count)), copies);
    HeadlessWindow window(progress);
    SetWindow(window, request, place);
    DrawOptions options = OptionsOf(request);
    StandardOutput standardOutput(request.print0);
    if (toStandardOutput) options.listOutput = &standardOutput;
    // NUL-ended paths on standard output can hold any name; a file cannot. A dry run takes
    // the candidates its real run would take.
    AdmitLineBreakNames(request.print0 && listToStandardOutput);

    TerminalDialogs dialogs(window.state, place.name);
    Platform platform = native.Bind(dialogs);
    // No folder watch: the folders' times vouch for the walk's index, checked once per
    // event-pump interval, which costs less than the watch itself, whose end alone, as the
    // process exits, takes longer than a whole small draw.
    platform.changes = nullptr;
    if (request.forget && !ForgetHistory(platform, window.FolderNameText())) return kExitFailed;
    RunOutcome outcome = RunSelection(window, platform, options);
    progress.Clear();
    if (!request.quiet || outcome.failed) dialogs.WriteMessages(request.quiet);
    // The seed the run reports, as the window's options dialog shows it.
    if (request.verbose && outcome.seed)
        std::fputs(MessageLines(Tr(texts::kCliSeedUsed, {std::to_string(*outcome.seed)})).c_str(),
                   stderr);
    if (request.verbose)
        std::fputs(MessageLines(Tr(texts::kCliDelivered, {std::to_string(outcome.delivered),
                                                          std::to_string(outcome.candidates)}))
                       .c_str(),
                   stderr);
    return ExitStatus(request, outcome);
}

}  // namespace tumblot
