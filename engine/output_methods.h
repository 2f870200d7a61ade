// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/draw_options.h"
#include "app/main_window.h"
#include "engine/prefixes.h"
#include "engine/taken_names.h"
#include "platform/platform.h"
#include "platform/text_file.h"

namespace tumblot {

// The output methods, numbered as the positions of the method drop-down list (and as the
// settings file stores them). A position outside these, such as -1 for no selection,
// converts to a method without a name, which does nothing.
enum class OutputMethod { Copy = 0, Shortcut = 1, List = 2, HtmlAbsolute = 3, HtmlRelative = 4 };

// The method at a position of the drop-down list, and the position of a method.
constexpr OutputMethod MethodAtIndex(int index) { return static_cast<OutputMethod>(index); }
constexpr int IndexOfMethod(OutputMethod method) { return static_cast<int>(method); }

// The path list handed to the shortcut maker, in the data directory. While another copy
// of the program (a second window) holds it for its own run, a run writes the first free
// of Output-2.tmp, Output-3.tmp, ... up to kMaxPathLists beside it.
inline constexpr const char* kPathListName = "Output.tmp";
inline constexpr int kMaxPathLists = 64;

// The shortcut maker ended in failure; what() is the text of the run's error box, with
// the maker's own messages.
class ShortcutMakerError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Whether a typed name or pattern holds a folder separator of the path style: "\" and,
// for the Windows style, "/" as well, which Windows reads as one too.
bool HoldsSeparator(const std::string& text, const std::string& separator);

// The name a copy takes on a file system that keeps names as FAT, exFAT and NTFS do: each
// of " * : < > ? \ | and each control character, and each trailing dot or blank (which
// those file systems drop), replaced by "_", and a "_" after a Windows device name (CON,
// PRN, AUX, NUL, COM1-COM9, LPT1-LPT9) before the extension.
std::string NameForReservingFileSystem(const std::string& name);

// What became of a file that EmitFile was given.
struct Emitted {
    // False when no copy was made because the name the destination keeps it under is
    // already taken there (learned only as the copy was tried).
    bool delivered = true;
    // The copy's path when it was made under another name than its source's.
    std::string renamedTo;
};

// How one run delivers its taken files. The run calls PrepareOutput once, EmitFile once
// per taken file and FinishOutput once, each with the method read at the moment of the
// call; a method without a name does nothing. Prefixes are formed from the folder texts at each
// call. At most one output file (path list, list file or page) is open, from
// PrepareOutput to FinishOutput. Failing operations throw PlatformError.
class OutputMethods {
  public:
    // whileShortcutMakerRuns is called again and again while FinishOutput waits for the
    // shortcut maker, so the window stays live; it may throw to stop waiting, which leaves
    // the maker to finish on its own. betweenCopyPieces is called between the pieces of a
    // large copy; an exception from it abandons the copy and leaves EmitFile, with nothing
    // left in the destination.
    OutputMethods(MainWindow& window, const Platform& platform,
                  std::function<void()> whileShortcutMakerRuns = {},
                  BetweenCopyPieces betweenCopyPieces = {});

    // True to go on; false when the user cancelled the output name (the idle caption and
    // the cancellation notice are already shown, nothing is created).
    bool PrepareOutput(OutputMethod method);
    Emitted EmitFile(OutputMethod method, const std::string& relativePath,
                     const std::string& fileNamePart);
    // A copy under another name than the file's own (a numbered copy), in the destination
    // or in a subfolder of it (its name and a separator).
    Emitted EmitNamedCopy(const std::string& relativePath, const std::string& subfolder,
                          const std::string& name) {
        return Copy(relativePath, name, subfolder);
    }
    // Writes what the output file holds in its buffer; the run calls it now and then.
    void Flush();
    // For the shortcut method it waits for the shortcut maker and throws
    // ShortcutMakerError when the maker reports a failure.
    void FinishOutput(OutputMethod method);
    // Closes the output file, if one is still open, ignoring any failure; used after an
    // error, when the output cannot be finished normally.
    void CloseQuietly();

    // Asks for the output file name, offering rememberedName; stores every non-empty
    // answer there at once. Empty when cancelled. A name holding a folder separator is
    // refused with a message and asked for again; an existing file of that name in the
    // destination folder needs a Yes to be replaced; No asks again.
    std::optional<std::string> AskOutputName(std::string& rememberedName);

    // Whether the destination folder holds a file of this name, found by its listing with
    // the candidate attributes.
    bool ExistsInDestination(const std::string& name) const;
    // Whether a copy of a file named fileNamePart would meet an entry of the destination
    // folder, under the name the destination keeps it by: a file, or a folder, which no
    // copy could replace. A name found taken is answered from memory while the
    // destination's time shows no change since the last CheckDestination.
    bool CopyTargetTaken(const std::string& fileNamePart);
    // Compares the destination's time again; the run calls it after each pass of the
    // window's events, as the folder walk reads its watch then.
    void CheckDestination() { takenNames_.Check(); }

    // How the list method writes: its format, and the writer it writes to instead of a file
    // of the destination (none: the file it asks a name for).
    void SetListOutput(ListFormat format, TextWriter* writer);

    // The prefixes every operation forms; the run marks its draws there.
    FolderPrefixes& Prefixes() { return prefixes_; }

  private:
    Emitted Copy(const std::string& relativePath, const std::string& name,
                 const std::string& subfolder = "");
    // The name a copy of a file of this name takes in the destination folder.
    std::string CopyName(const std::string& name);
    bool DestinationRefusesNames();
    void NoteDestinationRefusesNames();
    const std::string& TargetPrefix() const;
    const std::string& DestinationPrefix() const;
    // Claims the first path list no other run holds; throws PlatformError when all are
    // held.
    void ClaimPathList();
    void ShowCancelled();
    bool PrepareList();
    void CreateOutput(const std::string& path, TextEncoding encoding = TextEncoding::CodePage);
    void CloseOutput();
    void StartShortcutMaker();

    MainWindow& window_;
    const Platform& platform_;
    FolderPrefixes prefixes_;
    std::function<void()> whileShortcutMakerRuns_;
    BetweenCopyPieces betweenCopyPieces_;
    std::unique_ptr<TextWriter> output_;
    // The path list of this run, held from PrepareOutput until the shortcut maker ended.
    std::string pathList_;
    std::unique_ptr<FileClaim> pathListClaim_;
    // Whether the destination last asked about keeps names as FAT does.
    std::optional<std::string> namesCheckedFor_;
    bool refusesNames_ = false;
    ListFormat listFormat_ = ListFormat::Paths;
    TextWriter* listWriter_ = nullptr;
    TakenNames takenNames_;
};

}  // namespace tumblot
