// SPDX-License-Identifier: MIT
#include "engine/selection_run.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/error_message.h"
#include "app/text_catalogue.h"
#include "engine/copy_playlist.h"
#include "engine/dry_run.h"
#include "engine/fill_room.h"
#include "engine/folder_walk.h"
#include "engine/limit_error.h"
#include "engine/name_filters.h"
#include "engine/numbered_copies.h"
#include "engine/options_draw.h"
#include "engine/output_methods.h"
#include "engine/passed_over.h"
#include "engine/prefixes.h"
#include "engine/renamed_copies.h"
#include "engine/run_pump.h"
#include "platform/attributes.h"
#include "platform/paths.h"
#include "platform/platform_error.h"
#include "text/case_insensitive.h"
#include "text/numbers.h"

namespace tumblot {
namespace {

constexpr double kBytesPerMegabyte = 1048576.0;

// The whole part (towards minus infinity) of numerator / divisor * 100, dividing first;
// 100 where the divisor is 0.
double Percentage(double numerator, double divisor) {
    if (divisor == 0) return 100;
    return std::floor(numerator / divisor * 100);
}

std::string ProgressCaption(double percent) {
    return Tr(texts::kProgressCaption, {NumberToText(percent)});
}

// Marks the run as going for its lifetime, so that a second click is ignored.
class ActiveRun {
  public:
    explicit ActiveRun(MainWindowState& state) : state_(state) {
        state_.RunActive = true;
        state_.StopRequested = false;
    }
    ~ActiveRun() { state_.RunActive = false; }
    ActiveRun(const ActiveRun&) = delete;
    ActiveRun& operator=(const ActiveRun&) = delete;

  private:
    MainWindowState& state_;
};

// Thrown from the run's busy steps when the window is being closed or the run is asked to
// stop: the run stops counting or drawing and finishes its output.
struct RunClosing {};

struct Candidate {
    std::string path;  // the target prefix and the relative path
    std::string relativePath;
    std::string fileNamePart;
};

class SelectionRun {
  public:
    SelectionRun(MainWindow& window, const Platform& platform, const DrawOptions& options)
        : window_(window),
          platform_(platform),
          options_(options),
          filters_(options.morePatterns, options.exclusions, platform.paths.Separator()),
          walk_(
              filters_.Listing(platform.listing), platform.files,
              [&window] { return window.ExtText(); }, platform.paths.Separator(), platform.changes,
              filters_.Reader(platform.folders)),
          pump_(platform.dialogs, platform.clock, [this] { output_.Flush(); }),
          output_(
              window, platform, [this] { KeepLive(); }, [this] { KeepLive(); }),
          dryRun_(options.listOutput) {
        output_.SetListOutput(options.listFormat, options.listOutput);
        // Long counts, lookups, copies and the wait for the shortcut maker keep the window
        // live; a close request ends a large copy between two of its pieces. Folders the
        // walk cannot list are passed over and named in the box after the run.
        walk_.SetIdleHandler([this] { KeepLive(); });
        walk_.CheckTimesEvery(platform.clock);
        pump_.SetAfterEvents([this] {
            walk_.NoteEventPass();
            output_.CheckDestination();
        });
        walk_.SetPassedOverHandler([this](const std::string& folder, const std::string& reason) {
            passedOver_.AddFolder(folder, reason);
        });
    }

    RunOutcome Run() {
        window_.SetStartCaption(Tr(texts::kBusyCaption));
        if (!ReadLimit() || !CheckInputs()) {
            window_.SetStartCaption(Tr(texts::kIdleCaption));
            return Outcome(true);
        }
        try {
            if (!options_.dryRun) {
                if (!output_.PrepareOutput(method_)) return Outcome(false);
                prepared_ = true;
            }
            DrawUntilDoneOrClosed();
            finishing_ = true;
            if (!options_.dryRun) {
                if (FinishUnlessClosed() && optionsDraw_) optionsDraw_->ConfirmTaken();
                FinishOptionsOutput();
            }
        } catch (const PlatformError& error) {
            Abandon(ErrorMessage(error));
            return Outcome(true);
        } catch (const LimitError& error) {
            Abandon(error.what());
            return Outcome(true);
        } catch (const ShortcutMakerError& error) {
            Abandon(error.what());
            return Outcome(true);
        } catch (const std::exception& error) {
            Abandon(Tr(texts::kUnexpectedError, {error.what()}));
            return Outcome(true);
        }
        ShowAfterRunBox();
        if (options_.dryRun && window_.SelectedOption() != 0) ShowDryRunTotal();
        ShowProgress(100);
        window_.SetStartCaption(Tr(texts::kIdleCaption));
        window_.RunEnded(delivered_);
        return Outcome(false);
    }

  private:
    // Reads the counter as the limit of the window's unit; false (after the
    // message) when a file count does not fit its 16-bit field.
    bool ReadLimit() {
        double number = TextToNumber(window_.CounterText());
        MainWindowState& state = window_.State();
        if (IsSizeUnit(window_.LimitUnit())) {
            state.SizeLimit = number * kBytesPerMegabyte;
            return true;
        }
        std::optional<std::int16_t> limit = RoundToInt16(number);
        if (!limit) {
            ShowError(Tr(texts::kFileLimitRange));
            return false;
        }
        state.FileLimit = *limit;
        return true;
    }

    // The method is read here once: the run prepares, delivers and finishes by it, so a
    // method chosen during the run applies from the next one. The drive test of the
    // relative HTML method comes before the empty-field test; nothing is opened before
    // every test has passed.
    bool CheckInputs() {
        method_ = MethodAtIndex(window_.OutIndex());
        if (method_ == OutputMethod::HtmlRelative &&
            !platform_.paths.SameDrive(window_.ToFolderText(), window_.FolderNameText())) {
            ShowError(Tr(texts::kDriveMismatch));
            return false;
        }
        if (window_.ToFolderText().empty() || window_.FolderNameText().empty()) {
            ShowError(Tr(texts::kFolderMissing));
            return false;
        }
        // A pattern is a name pattern only: one with folder parts would list elsewhere.
        if (HoldsSeparator(window_.ExtText(), platform_.paths.Separator())) {
            ShowError(Tr(texts::kPatternSeparator, {window_.ExtText()}));
            return false;
        }
        return CheckTargetFolder() && CheckDestinationFolder();
    }

    // A mistyped target would otherwise give an empty output, replacing the last one.
    bool CheckTargetFolder() {
        std::string reason;
        try {
            if (IsFolder(TargetPrefix())) return true;
        } catch (const PlatformError& error) {
            reason = "\n" + ReasonText(error);
        }
        ShowError(Tr(texts::kTargetNotFolder, {window_.FolderNameText()}) + reason);
        return false;
    }

    // A destination that is a file would fail at the first output, naming a path below
    // it; a missing one is left to the output, which names what it could not make there.
    bool CheckDestinationFolder() {
        // Asked without the prefix's final separator (a root keeps it), which a file's
        // path does not take.
        const std::string path =
            platform_.paths.FolderOfFile(DestinationPrefix(window_, platform_.paths));
        try {
            if (IsFolder(path)) return true;
        } catch (const PlatformError&) {
            return true;
        }
        ShowError(Tr(texts::kDestinationNotFolder, {window_.ToFolderText()}));
        return false;
    }

    bool IsFolder(const std::string& prefix) {
        return (platform_.files.Attributes(prefix) & kAttrDirectory) != 0;
    }

    // Whether the target folder has gone (renamed or removed) since the run began.
    bool TargetGone() {
        try {
            return !IsFolder(TargetPrefix());
        } catch (const PlatformError&) {
            return true;
        }
    }

    // Pending events are processed now and then while the run is busy; a close of the
    // window or a stop request met there ends the run (its output is still finished).
    void KeepLive() {
        pump_.PumpIfDue();
        if (EndRequested()) throw RunClosing{};
    }

    bool EndRequested() const {
        const MainWindowState& state = window_.State();
        return state.CloseRequested || state.StopRequested;
    }

    // A close of the window while the shortcut maker is at work ends the wait: the maker
    // finishes on its own, and the window closes without waiting for it.
    // False when the close came first, so that the shortcuts are not known to be made.
    bool FinishUnlessClosed() {
        try {
            output_.FinishOutput(method_);
            return true;
        } catch (const RunClosing&) {
            // The path list is closed; only the maker's report is not waited for.
            return false;
        }
    }

    void DrawUntilDoneOrClosed() {
        try {
            candidates_ = CountCandidates();
            DrawAll(candidates_);
        } catch (const RunClosing&) {
            // The output is finished as after any other end of the draw.
        }
        // A stop (Esc) ends the draw it met; the shortcut maker started after it is waited
        // for, so its failure is still told, unless the user stops again.
        window_.State().StopRequested = false;
    }

    std::int32_t CountCandidates() {
        if (DrawsFromPool()) walk_.HoldAllNames();
        if (TreeMode()) return walk_.CountTreeFiles(TargetPrefix());
        return walk_.CountFolderFiles(TargetPrefix() + window_.ExtText());
    }

    void SeedTheDraw() {
        if (options_.seed) {
            platform_.random.Seed(*options_.seed);
            seed_ = options_.seed;
        } else {
            seed_ = platform_.random.SeedFromClock();
        }
    }

    // Draws until the limit is crossed, every candidate has been drawn, or the window is
    // being closed. Only a flag per candidate is kept; paths are looked up afresh.
    void DrawAll(std::int32_t n) {
        if (n <= 0) {
            targetGone_ = TargetGone();
            return;
        }
        SeedTheDraw();
        if (DrawsFromPool()) {
            DrawFromPool(n);
            return;
        }
        std::vector<bool> drawn(static_cast<std::size_t>(n) + 1, false);
        std::int32_t drawnCount = 0;
        std::int32_t accepted = 0;
        std::int64_t byteTotal = 0;
        bool stop = false;
        // Each draw forms the prefixes once, at their first use in it.
        struct DrawsOver {
            FolderPrefixes& prefixes;
            ~DrawsOver() { prefixes.EndDraws(); }
        } drawsOver{output_.Prefixes()};
        while (!stop && accepted <= n) {
            KeepLive();
            output_.Prefixes().BeginDraw();
            std::int32_t r = Draw(n);
            if (TryTake(r, drawn[r], accepted, byteTotal)) stop = true;
            if (!drawn[r]) {
                drawn[r] = true;
                ++drawnCount;
            }
            if (drawnCount == n) stop = true;
        }
    }

    // What only the pool's draw does: no number tried twice, a history, folders weighed, a
    // file that does not fit passed over.
    bool DrawsFromPool() const {
        return options_.noRepeat || options_.perFolder || options_.fill ||
               options_.passOverWhatDoesNotFit || NumbersCopies();
    }

    bool NumbersCopies() const { return options_.numberCopies && method_ == OutputMethod::Copy; }

    void DrawFromPool(std::int32_t n) {
        optionsDraw_.emplace(platform_, options_, TargetPrefix());
        optionsDraw_->Gather(n, [this](const auto& take) { EachCandidate(take); });
        if (options_.fill)
            fill_.emplace(platform_.files,
                          platform_.paths.FolderOfFile(output_.Prefixes().Destination()),
                          options_.reserveMegabytes, WritesCopyPlaylist());
        if (NumbersCopies()) {
            const bool counted = !SizeLimited();
            numbered_.emplace(platform_.listing, platform_.files, output_.Prefixes().Destination(),
                              platform_.paths.Separator(), counted ? window_.State().FileLimit : n,
                              options_.filesPerFolder);
        }
        std::int32_t accepted = 0;
        std::int64_t byteTotal = 0;
        struct DrawsOver {
            FolderPrefixes& prefixes;
            ~DrawsOver() { prefixes.EndDraws(); }
        } drawsOver{output_.Prefixes()};
        while (std::optional<std::int32_t> r = optionsDraw_->Next()) {
            KeepLive();
            output_.Prefixes().BeginDraw();
            if (TryTake(*r, false, accepted, byteTotal)) break;
        }
    }

    // The tree's candidates in one walk, a folder's in one listing: each file comes once,
    // whatever changes meanwhile.
    template <typename Take>
    void EachCandidate(const Take& take) {
        const std::string prefix = TargetPrefix();
        if (TreeMode()) {
            walk_.ForEachTreeFile(prefix, [&](std::int32_t r, const std::string& path) {
                take(r, WithoutLeading(path, prefix, platform_.paths));
            });
            return;
        }
        walk_.ForEachFolderFile(prefix + window_.ExtText(), take);
    }

    bool SizeLimited() const { return options_.fill || window_.SelectedOption() != 0; }

    bool PassesOverWhatDoesNotFit() const {
        return options_.fill || options_.passOverWhatDoesNotFit;
    }

    // The history, which has taken this run's deliveries once they were sure, is saved;
    // the copies' playlist is written.
    void FinishOptionsOutput() {
        if (optionsDraw_) optionsDraw_->Finish();
        if (!playlist_.Empty()) playlist_.Write(platform_, output_.Prefixes().Destination());
    }

    bool WritesCopyPlaylist() const {
        return options_.copyPlaylist && method_ == OutputMethod::Copy;
    }

    // r = whole part of (n * u + 1), formed in double precision from the single-precision
    // u, so 1 <= r <= n for every u in [0, 1) and n up to 2^24.
    std::int32_t Draw(std::int32_t n) {
        double u = platform_.random.NextValue();
        auto r = static_cast<std::int32_t>(std::floor(static_cast<double>(n) * u + 1.0));
        // A generator outside its contract must not index beyond the flags.
        return std::clamp(r, std::int32_t{1}, n);
    }

    // Decides whether draw r is taken and, if so, applies the limit and delivers the file.
    // True when the run is to stop after this draw.
    bool TryTake(std::int32_t r, bool drawnBefore, std::int32_t& accepted,
                 std::int64_t& byteTotal) {
        bool copy = method_ == OutputMethod::Copy;
        // For the methods other than copy a number drawn before is refused without
        // looking its path up; copy decides by the destination folder alone.
        if (!copy && drawnBefore) return false;
        std::optional<Candidate> candidate = Resolve(r);
        // A candidate that is no longer there: when the whole target has gone, no later
        // draw can find one either.
        if (!candidate) {
            targetGone_ = TargetGone();
            return targetGone_;
        }
        if (copy && (output_.CopyTargetTaken(CopyNameOf(*candidate)) ||
                     (options_.dryRun && dryRun_.WouldCopyOver(CopyNameOf(*candidate)))))
            return false;

        ++accepted;
        std::int64_t totalBefore = byteTotal;
        bool stop =
            !SizeLimited() ? ApplyCountLimit(accepted) : ApplySizeLimit(*candidate, byteTotal);
        if (stop && SizeLimited() && PassesOverWhatDoesNotFit()) {
            // The file does not fit; a smaller one may still.
            ++notFitting_;
            --accepted;
            byteTotal = totalBefore;
            return EndRequested();
        }
        pump_.Pump();
        limitReached_ = stop;
        if (!stop && !Deliver(*candidate)) {
            // A file passed over, or refused after all, does not count toward the limit.
            --accepted;
            byteTotal = totalBefore;
        }
        // A close of the window or a stop during the events ends the run after this file.
        return stop || EndRequested();
    }

    // Hands a taken file to the method; false when it was not delivered and the run goes
    // on: a copy whose name turned out to be taken, a file that could not be read for its
    // copy, one the output cannot take (too large for the destination, a name it refuses,
    // a path beyond the list's code page). Any other failure ends the run.
    bool Deliver(const Candidate& candidate) {
        const std::string& source = candidate.path;
        if (options_.dryRun) {
            dryRun_.WouldDeliver(source, candidate.fileNamePart,
                                 platform_.files.FileLength(source));
            if (numbered_) numbered_->Advance();
            ++delivered_;
            return true;
        }
        try {
            Emitted emitted = numbered_ ? EmitNumberedCopy(candidate)
                                        : output_.EmitFile(method_, candidate.relativePath,
                                                           candidate.fileNamePart);
            NoteOwnCopy(MadeName(emitted, candidate));
            if (!emitted.delivered) return false;
            if (!emitted.renamedTo.empty()) renamed_.Add(source, emitted.renamedTo);
            ++delivered_;
            if (WritesCopyPlaylist())
                playlist_.Add(
                    emitted.renamedTo.empty()
                        ? (numbered_ ? numbered_->Subfolder() : "") + CopyNameOf(candidate)
                        : WithoutLeading(emitted.renamedTo, output_.Prefixes().Destination(),
                                         platform_.paths));
            NoteTaken(candidate);
            return true;
        } catch (const PlatformError& error) {
            NoteOwnCopy("");
            if (IsUnwritable(error)) {
                passedOver_.AddUnwritable(source, ReasonText(error));
            } else if (IsUnreadableSource(error, source)) {
                passedOver_.AddFile(source, ReasonText(error));
            } else {
                throw;
            }
            return false;
        }
    }

    // Filling: what a copy takes besides its blocks, so that the volume never runs full:
    // the first block of a subfolder it opens, and its two lines in the playlist.
    std::int64_t ExtraRoom(const Candidate& candidate) const {
        if (!fill_) return 0;
        std::int64_t extra = numbered_ && numbered_->OpensFolder() ? fill_->FolderRoom() : 0;
        if (WritesCopyPlaylist())
            extra += FillRoom::PlaylistLines(CopyNameOf(candidate).size(),
                                             numbered_ ? numbered_->Subfolder().size() : 0);
        return extra;
    }

    // The name a copy of the candidate takes in the destination: its own, or numbered.
    std::string CopyNameOf(const Candidate& candidate) const {
        const std::string& name = TreeMode() ? candidate.fileNamePart : candidate.relativePath;
        return numbered_ ? numbered_->NextName(name) : name;
    }

    Emitted EmitNumberedCopy(const Candidate& candidate) {
        numbered_->PrepareFolder();
        return output_.EmitNamedCopy(candidate.relativePath, numbered_->Subfolder(),
                                     CopyNameOf(candidate));
    }

    // A copy is delivered once it is whole; a line of a list, page or path list once the
    // output is finished.
    void NoteTaken(const Candidate& candidate) {
        if (numbered_) numbered_->Advance();
        if (!optionsDraw_) return;
        optionsDraw_->Taken(candidate.relativePath);
        if (method_ == OutputMethod::Copy) optionsDraw_->ConfirmTaken();
    }

    // A copy into a folder of the tree is the run's own change, which the walk's index
    // takes in instead of being dropped; made is the name it made there ("" for none).
    void NoteOwnCopy(const std::string& made) {
        if (method_ == OutputMethod::Copy)
            walk_.NoteOwnOutput(output_.Prefixes().Destination(), made);
    }

    // The name a delivered copy took in the destination itself; a numbered copy's
    // subfolder is a new folder, which no index holds.
    std::string MadeName(const Emitted& emitted, const Candidate& candidate) {
        if (method_ != OutputMethod::Copy || !emitted.delivered || numbered_) return "";
        return emitted.renamedTo.empty()
                   ? CopyNameOf(candidate)
                   : WithoutLeading(emitted.renamedTo, output_.Prefixes().Destination(),
                                    platform_.paths);
    }

    bool IsUnreadableSource(const PlatformError& error, const std::string& source) const {
        return method_ == OutputMethod::Copy && error.operation() == Operation::Copy &&
               error.path() == source;
    }

    bool IsUnwritable(const PlatformError& error) const {
        if (method_ == OutputMethod::Copy)
            return error.operation() == Operation::Copy &&
                   (error.failure() == Failure::TooLarge ||
                    error.failure() == Failure::NameRefused);
        // A line the code page cannot hold is refused whole: the output stays whole.
        return error.operation() == Operation::Write && error.failure() == Failure::NotInCodePage;
    }

    bool ApplyCountLimit(std::int32_t accepted) {
        std::int16_t limit = window_.State().FileLimit;
        ShowProgress(Percentage(accepted, limit));
        return accepted > limit;
    }

    bool ApplySizeLimit(const Candidate& candidate, std::int64_t& byteTotal) {
        double limit = fill_ ? fill_->Limit() : window_.State().SizeLimit;
        ShowProgress(Percentage(static_cast<double>(byteTotal), limit));
        std::int64_t length = platform_.files.FileLength(candidate.path);
        if (fill_) length = fill_->RoomOf(length);
        // Sparse files can claim lengths near 2^63; the total stops at the largest value
        // instead of wrapping round to a negative one.
        auto add = [](std::int64_t total, std::int64_t more) {
            return more > std::numeric_limits<std::int64_t>::max() - total
                       ? std::numeric_limits<std::int64_t>::max()
                       : total + more;
        };
        byteTotal = add(add(byteTotal, length), ExtraRoom(candidate));
        // A limit of 0 ends the run at the first taken file, as a negative one does.
        return limit <= 0 || static_cast<double>(byteTotal) > limit;
    }

    // The path, relative path and file name part of candidate r; empty when r names no
    // file any more (the folders changed since the count).
    std::optional<Candidate> Resolve(std::int32_t r) {
        if (optionsDraw_) return ResolveGathered(r);
        const std::string& prefix = TargetPrefix();
        std::string relativePath =
            TreeMode() ? WithoutLeading(walk_.FindTreeFile(prefix, r), prefix, platform_.paths)
                       : walk_.FindFolderFile(prefix + window_.ExtText(), r);
        if (relativePath.empty()) return std::nullopt;
        // Formed as the outputs form it, so a failure's path compares equal to it.
        std::string path = prefix + relativePath;
        std::string fileNamePart = FileNamePart(relativePath, platform_.paths.Separator());
        return Candidate{std::move(path), std::move(relativePath), std::move(fileNamePart)};
    }

    // A candidate of the options' draw, by the path it was gathered with, while a file
    // stands there still: one removed since is never delivered.
    std::optional<Candidate> ResolveGathered(std::int32_t candidate) {
        std::string relativePath(optionsDraw_->RelativePath(candidate));
        std::string path = TargetPrefix() + relativePath;
        try {
            if ((platform_.files.Attributes(path) & kAttrDirectory) != 0) return std::nullopt;
        } catch (const PlatformError&) {
            return std::nullopt;
        }
        std::string fileNamePart = FileNamePart(relativePath, platform_.paths.Separator());
        return Candidate{std::move(path), std::move(relativePath), std::move(fileNamePart)};
    }

    // The caption is formed again only when the percentage moves: thousands of files a
    // second share a hundred captions.
    void ShowProgress(double percent) {
        if (percent != captionPercent_) {
            progressCaption_ = ProgressCaption(percent);
            captionPercent_ = percent;
        }
        window_.SetStartCaption(progressCaption_);
        window_.RunProgress(percent);
    }

    // After a failure: the output finished as far as it can be, the error box, then the
    // idle caption.
    void Abandon(const std::string& message) {
        if (prepared_ && !finishing_) {
            try {
                output_.FinishOutput(method_);
            } catch (const std::exception&) {
                // The first failure is the one reported.
            } catch (const RunClosing&) {
                // The window is closing: the maker is left to finish on its own.
            }
        }
        output_.CloseQuietly();
        try {
            FinishOptionsOutput();
        } catch (const PlatformError&) {
            // The first failure is the one reported.
        }
        std::string afterRun = AfterRunText();
        ShowError(afterRun.empty() ? message : message + "\n\n" + afterRun);
        window_.SetStartCaption(Tr(texts::kIdleCaption));
        if (prepared_) window_.RunFailed(delivered_);
    }

    // What the run could not do as asked, or did otherwise, each part in a paragraph of its
    // own; empty when everything went as asked.
    std::string AfterRunText() const {
        std::string text;
        auto add = [&text](const std::string& part) {
            text += (text.empty() ? "" : "\n\n") + part;
        };
        if (targetGone_) {
            add(Tr(texts::kTargetGone, {std::to_string(delivered_), window_.FolderNameText()}));
        }
        if (!passedOver_.Empty()) add(passedOver_.Message());
        if (!renamed_.Empty()) add(renamed_.Message());
        AddOptionsNotes(add);
        return text;
    }

    template <typename Add>
    void AddOptionsNotes(const Add& add) const {
        if (!optionsDraw_) return;
        const std::string damaged = optionsDraw_->DamagedHistory();
        if (!damaged.empty()) add(Tr(texts::kHistoryDamaged, {damaged}));
        if (optionsDraw_->NewRoundBegan()) add(Tr(texts::kNewRoundBegan));
        if (notFitting_ > 0) add(Tr(texts::kFilesDidNotFit, {std::to_string(notFitting_)}));
    }

    // Copies renamed alone are news, not an error.
    void ShowAfterRunBox() {
        std::string text = AfterRunText();
        if (text.empty()) return;
        bool error = targetGone_ || !passedOver_.Empty();
        platform_.dialogs.ShowMessage(
            text, Tr(error ? texts::kErrorTitle : texts::kInformationTitle), MessageButtons::Ok);
    }

    // What the run would have delivered under a size limit, which the paths do not tell.
    void ShowDryRunTotal() {
        platform_.dialogs.ShowMessage(
            Tr(texts::kDryRunTotal,
               {std::to_string(delivered_),
                NumberToText(static_cast<double>(dryRun_.Bytes()) / kBytesPerMegabyte),
                std::to_string(dryRun_.Bytes())}),
            Tr(texts::kInformationTitle), MessageButtons::Ok);
    }

    RunOutcome Outcome(bool failed) const {
        return {delivered_, candidates_, limitReached_, failed, window_.State().CloseRequested,
                seed_};
    }

    void ShowError(const std::string& message) {
        platform_.dialogs.ShowMessage(message, Tr(texts::kErrorTitle), MessageButtons::Ok);
    }

    bool TreeMode() const { return window_.SubValue() != 0; }

    const std::string& TargetPrefix() { return output_.Prefixes().Target(); }

    MainWindow& window_;
    const Platform& platform_;
    const DrawOptions& options_;
    NameFilters filters_;
    FolderWalk walk_;
    RunPump pump_;
    OutputMethods output_;
    PassedOver passedOver_;
    RenamedCopies renamed_;
    DryRun dryRun_;
    bool limitReached_ = false;
    std::int32_t candidates_ = 0;
    std::int64_t delivered_ = 0;
    std::optional<std::uint64_t> seed_;
    bool targetGone_ = false;
    OutputMethod method_ = MethodAtIndex(-1);
    bool prepared_ = false;
    bool finishing_ = false;
    std::optional<OptionsDraw> optionsDraw_;
    std::optional<NumberedCopies> numbered_;
    CopyPlaylist playlist_;
    std::int64_t notFitting_ = 0;
    std::optional<FillRoom> fill_;
    double captionPercent_ = std::numeric_limits<double>::quiet_NaN();
    std::string progressCaption_;
};

}  // namespace

void RunSelection(MainWindow& window, const Platform& platform) {
    RunSelection(window, platform, DrawOptions{});
}

RunOutcome RunSelection(MainWindow& window, const Platform& platform, const DrawOptions& options) {
    MainWindowState& state = window.State();
    if (state.RunActive) return {};
    ActiveRun active(state);
    RunOutcome outcome = SelectionRun(window, platform, options).Run();
    // A look-up that found its file leaves that folder's listing unfinished: release it,
    // so no folder of the run stays open once the run is over.
    platform.listing.EndListing();
    return outcome;
}

}  // namespace tumblot
