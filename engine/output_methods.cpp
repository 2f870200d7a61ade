// SPDX-License-Identifier: MIT
#include "engine/output_methods.h"

#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include "app/text_catalogue.h"
#include "engine/html_file_list.h"
#include "engine/list_output.h"
#include "engine/prefixes.h"
#include "platform/attributes.h"
#include "platform/path_guard.h"
#include "platform/paths.h"
#include "platform/platform_error.h"

namespace tumblot {
namespace {

constexpr std::size_t kShownMakerLines = 5;

bool IsHtmlMethod(OutputMethod method) {
    return method == OutputMethod::HtmlAbsolute || method == OutputMethod::HtmlRelative;
}

// The box text for a failed shortcut maker: its first few messages (a destination that
// refuses every link gives one per file), or its exit code when it wrote none.
std::string ShortcutMakerMessage(const ProcessOutcome& outcome) {
    std::string message = Tr(texts::kShortcutFailed);
    std::size_t shown = 0;
    std::size_t more = 0;
    std::size_t start = 0;
    const std::string& output = outcome.errorOutput;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        std::string line = output.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        if (line.empty()) continue;
        if (shown < kShownMakerLines) {
            message += "\n" + line;
            ++shown;
        } else {
            ++more;
        }
    }
    if (more > 0) message += "\n" + Tr(texts::kMoreMessages, {std::to_string(more)});
    if (shown == 0) message += "\n" + Tr(texts::kExitCode, {std::to_string(outcome.exitCode)});
    return message;
}

}  // namespace

bool HoldsSeparator(const std::string& text, const std::string& separator) {
    if (text.find(separator) != std::string::npos) return true;
    return separator == "\\" && text.find('/') != std::string::npos;
}

std::string NameForReservingFileSystem(const std::string& name) {
    std::string kept = name;
    for (char& c : kept) {
        if (static_cast<unsigned char>(c) < 0x20 || std::strchr("\"*:<>?\\|", c) != nullptr)
            c = '_';
    }
    for (auto it = kept.rbegin(); it != kept.rend() && (*it == '.' || *it == ' '); ++it) *it = '_';
    // CON.mp3 becomes CON_.mp3.
    if (std::optional<std::size_t> device = DeviceNameLength(kept)) kept.insert(*device, "_");
    return kept;
}

OutputMethods::OutputMethods(MainWindow& window, const Platform& platform,
                             std::function<void()> whileShortcutMakerRuns,
                             BetweenCopyPieces betweenCopyPieces)
    : window_(window),
      platform_(platform),
      prefixes_(window, platform.paths),
      whileShortcutMakerRuns_(std::move(whileShortcutMakerRuns)),
      betweenCopyPieces_(std::move(betweenCopyPieces)),
      takenNames_(platform.folders) {}

bool OutputMethods::PrepareOutput(OutputMethod method) {
    if (method == OutputMethod::Shortcut) {
        ClaimPathList();
        CreateOutput(pathList_);
    } else if (method == OutputMethod::List) {
        if (!PrepareList()) return false;
    } else if (IsHtmlMethod(method)) {
        std::optional<std::string> name = AskOutputName(window_.State().HtmlName);
        if (!name) return false;
        CreateOutput(DestinationPrefix() + *name);
        WriteHtmlHeader(*output_, *name);
        // Written at once, so a destination that cannot take it is reported before the count.
        output_->Flush();
    }
    return true;
}

Emitted OutputMethods::EmitFile(OutputMethod method, const std::string& relativePath,
                                const std::string& fileNamePart) {
    if (method == OutputMethod::Copy) {
        // In tree mode the copy flattens the tree: the file lands directly in the
        // destination folder under its own name.
        return Copy(relativePath, window_.SubValue() != 0 ? fileNamePart : relativePath);
    }
    // The line methods write into the file PrepareOutput opened for the same method.
    if (!output_) return {};
    if (method == OutputMethod::Shortcut) {
        output_->WriteLine(TargetPrefix() + relativePath);
    } else if (method == OutputMethod::List) {
        // Only the relative playlist names the destination: the plain list reads no box
        // it does not need at every taken file.
        static const std::string kNoDestination;
        const std::string& destination =
            listFormat_ == ListFormat::PlaylistRelative ? DestinationPrefix() : kNoDestination;
        WriteListEntry(*output_, listFormat_, TargetPrefix(), destination, relativePath,
                       fileNamePart, platform_.paths);
    } else if (method == OutputMethod::HtmlAbsolute) {
        WriteAbsoluteEntry(*output_, TargetPrefix(), relativePath, fileNamePart, platform_.paths);
    } else if (method == OutputMethod::HtmlRelative) {
        WriteRelativeEntry(*output_, TargetPrefix(), DestinationPrefix(), relativePath,
                           fileNamePart, platform_.paths);
    }
    return {};
}

// A file system the platform cannot recognise (a FUSE mount, for one) shows that it keeps
// names as FAT does only by refusing one: the copy is then tried once more under the name
// such a file system keeps, which the existence test now applies to, and every later copy
// of the run into that folder takes such a name at once.
Emitted OutputMethods::Copy(const std::string& relativePath, const std::string& name,
                            const std::string& subfolder) {
    const std::string source = TargetPrefix() + relativePath;
    const std::string folder = DestinationPrefix() + subfolder;
    std::string kept = CopyName(name);
    try {
        platform_.files.CopyFile(source, folder + kept, betweenCopyPieces_);
    } catch (const PlatformError& error) {
        if (error.failure() != Failure::NameRefused || kept != name ||
            NameForReservingFileSystem(name) == name)
            throw;
        NoteDestinationRefusesNames();
        if (CopyTargetTaken(name)) return {false, {}};
        kept = CopyName(name);
        platform_.files.CopyFile(source, folder + kept, betweenCopyPieces_);
    }
    if (kept == name) return {};
    return {true, folder + kept};
}

void OutputMethods::Flush() {
    if (output_) output_->Flush();
}

void OutputMethods::FinishOutput(OutputMethod method) {
    if (IsHtmlMethod(method) && output_) WriteHtmlFooter(*output_);
    CloseOutput();
    if (method == OutputMethod::Shortcut) StartShortcutMaker();
}

// Started only once the path list is closed, so the maker reads it whole. The run waits
// for it, so that a destination it cannot write to is reported, not passed in silence.
void OutputMethods::StartShortcutMaker() {
    ProcessOutcome outcome = platform_.processes.StartAndWait(
        platform_.app.ShortcutMakerPath(), {pathList_, DestinationPrefix()}, WindowMode::Hidden,
        whileShortcutMakerRuns_);
    pathListClaim_.reset();
    if (outcome.exitCode != 0) throw ShortcutMakerError(ShortcutMakerMessage(outcome));
}

void OutputMethods::CloseQuietly() {
    if (!output_) return;
    try {
        CloseOutput();
    } catch (const std::exception&) {
        // The run is already reporting the failure that brought it here.
    }
}

std::optional<std::string> OutputMethods::AskOutputName(std::string& rememberedName) {
    std::string defaultAnswer = rememberedName;
    for (;;) {
        std::string answer =
            platform_.dialogs.AskText(Tr(texts::kNamePrompt), Tr(texts::kNameTitle), defaultAnswer);
        if (answer.empty()) {
            ShowCancelled();
            return std::nullopt;
        }
        // A name is placed in the destination folder itself: "../x" or "sub/x" would
        // write elsewhere.
        if (HoldsSeparator(answer, platform_.paths.Separator())) {
            platform_.dialogs.ShowMessage(Tr(texts::kNameSeparator, {answer}),
                                          Tr(texts::kErrorTitle), MessageButtons::Ok);
            defaultAnswer = answer;
            continue;
        }
        // No file can be named by a NUL, which the system would take for the name's end.
        if (HoldsNul(answer)) {
            platform_.dialogs.ShowMessage(Tr(texts::kNulInOutputName, {WithNulShown(answer)}),
                                          Tr(texts::kErrorTitle), MessageButtons::Ok);
            continue;
        }
        rememberedName = answer;
        if (!ExistsInDestination(answer)) return answer;
        MessageAnswer choice = platform_.dialogs.ShowMessage(Tr(texts::kOverwriteQuestion),
                                                             Tr(texts::kOverwriteTitle, {answer}),
                                                             MessageButtons::YesNoCancel);
        if (choice == MessageAnswer::Yes) return answer;
        if (choice != MessageAnswer::No) {
            ShowCancelled();
            return std::nullopt;
        }
        defaultAnswer = answer;
    }
}

const std::string& OutputMethods::TargetPrefix() const { return prefixes_.Target(); }

const std::string& OutputMethods::DestinationPrefix() const { return prefixes_.Destination(); }

// The documented Output.tmp when this run is alone; two windows of one copy never write,
// nor hand the maker, the same list.
void OutputMethods::ClaimPathList() {
    const std::string folder =
        FolderWithSep(platform_.app.PathListDirectory(), platform_.paths.Separator());
    for (int number = 1; number <= kMaxPathLists; ++number) {
        std::string path = folder + (number == 1 ? std::string(kPathListName)
                                                 : "Output-" + std::to_string(number) + ".tmp");
        pathListClaim_ = platform_.files.ClaimFile(path);
        if (pathListClaim_) {
            pathList_ = std::move(path);
            return;
        }
    }
    throw PlatformError(Operation::Create, folder + kPathListName, Tr(texts::kAllPathListsHeld));
}

bool OutputMethods::ExistsInDestination(const std::string& name) const {
    return NamedFileExists(platform_.listing, DestinationPrefix() + name,
                           FileNamePart(name, platform_.paths.Separator()), kListCandidates);
}

bool OutputMethods::CopyTargetTaken(const std::string& fileNamePart) {
    const std::string kept = CopyName(fileNamePart);
    const std::string& folder = DestinationPrefix();
    if (takenNames_.Known(folder, kept)) return true;
    const bool taken =
        NamedFileExists(platform_.listing, folder + kept, kept, kListCandidates | kAttrDirectory);
    if (taken) takenNames_.Note(kept);
    return taken;
}

std::string OutputMethods::CopyName(const std::string& name) {
    return DestinationRefusesNames() ? NameForReservingFileSystem(name) : name;
}

// Asked again only when the destination folder text has changed.
bool OutputMethods::DestinationRefusesNames() {
    std::string prefix = DestinationPrefix();
    if (namesCheckedFor_ != prefix) {
        refusesNames_ = platform_.files.RefusesReservedNames(prefix);
        namesCheckedFor_ = std::move(prefix);
    }
    return refusesNames_;
}

void OutputMethods::NoteDestinationRefusesNames() {
    namesCheckedFor_ = DestinationPrefix();
    refusesNames_ = true;
}

void OutputMethods::ShowCancelled() {
    window_.SetStartCaption(Tr(texts::kIdleCaption));
    platform_.dialogs.ShowMessage(Tr(texts::kCancelled), Tr(texts::kInformationTitle),
                                  MessageButtons::Ok);
}

void OutputMethods::SetListOutput(ListFormat format, TextWriter* writer) {
    listFormat_ = format;
    listWriter_ = writer;
}

bool OutputMethods::PrepareList() {
    if (listWriter_ != nullptr) {
        CloseQuietly();
        output_ = WriterThrough(*listWriter_);
    } else {
        std::optional<std::string> name = AskOutputName(window_.State().ListName);
        if (!name) return false;
        // A path list has the documented bytes, in the code page; a playlist is UTF-8.
        CreateOutput(DestinationPrefix() + *name, listFormat_ == ListFormat::Paths
                                                      ? TextEncoding::CodePage
                                                      : TextEncoding::Utf8);
    }
    WriteListHeader(*output_, listFormat_);
    return true;
}

void OutputMethods::CreateOutput(const std::string& path, TextEncoding encoding) {
    CloseQuietly();
    output_ = CreateEncodedTextFile(platform_.files, path, encoding);
}

void OutputMethods::CloseOutput() {
    if (!output_) return;
    // Released even when closing fails: a file is closed once.
    std::unique_ptr<TextWriter> file = std::move(output_);
    file->Close();
}

}  // namespace tumblot
