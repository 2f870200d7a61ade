// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace tumblot {

// The main window's state fields besides its controls.
struct MainWindowState {
    std::int16_t ToorFrom = 0;  // which box the folder chooser serves: 0 target, -1 destination
    std::int16_t FileLimit = 10;
    double SizeLimit = 63.8;  // megabytes when the unit toggle writes it, bytes after a run
    std::string HtmlName = "Index.html";
    std::string ListName = "List.txt";

    // Run bookkeeping: a click while a run is going is ignored, and closing the window
    // during a run ends the run after the current file. A stop request (Esc) ends it the
    // same way without closing the window; each run starts without one.
    bool RunActive = false;
    bool CloseRequested = false;
    bool StopRequested = false;
};

// The main window as the engine, the settings and the handlers see it. Every getter reads
// the control afresh; nothing is cached.
class MainWindow {
  public:
    virtual ~MainWindow() = default;

    virtual std::string FolderNameText() const = 0;  // TBXFolderName: the target folder
    virtual void SetFolderNameText(const std::string& text) = 0;
    virtual std::string ExtText() const = 0;  // TBXExt: the file name pattern
    virtual void SetExtText(const std::string& text) = 0;
    virtual std::string ToFolderText() const = 0;  // TBXToFolder: the destination folder
    virtual void SetToFolderText(const std::string& text) = 0;
    virtual std::string CounterText() const = 0;  // TBXCounter: the limit value
    virtual void SetCounterText(const std::string& text) = 0;

    virtual int OutIndex() const = 0;  // CMBOut: 0..4, -1 for no selection
    virtual void SetOutIndex(int index) = 0;
    virtual int SubValue() const = 0;  // CHKSub: 0 clear, 1 ticked (2 greyed)
    virtual void SetSubValue(int value) = 0;

    virtual int SelectedOption() const = 0;  // OPTOption: 0 file count, 1 size
    // Selects an option button as a click would: when the selection changes, the unit
    // toggle runs with the index before this returns.
    virtual void SelectOption(int index) = 0;

    // The unit of the limit, as the settings file stores it: "Files" (initially), "File",
    // "MB" or the text a loaded settings file gave. Label3 shows its caption (UnitCaption).
    virtual std::string LimitUnit() const = 0;
    virtual void SetLimitUnit(const std::string& unit) = 0;
    virtual std::string StartCaption() const = 0;  // Command1
    virtual void SetStartCaption(const std::string& caption) = 0;

    virtual MainWindowState& State() = 0;

    // What a run reports beside its caption, for assistive tools: every progress
    // percentage it shows, and its end, with the number of files delivered. A window
    // without use for them leaves them alone.
    virtual void RunProgress(double /*percent*/) {}
    virtual void RunEnded(std::int64_t /*delivered*/) {}
    // The end of a run that an error box ended: the box is what is told, never a finished
    // run.
    virtual void RunFailed(std::int64_t /*delivered*/) {}
};

// The units of the limit. The limit is in megabytes when the unit reads "MB", ignoring
// case; any other unit ("Files" initially, "File" after a toggle) means a file count.
inline constexpr const char* kInitialUnit = "Files";
inline constexpr const char* kCountUnit = "File";
inline constexpr const char* kSizeUnit = "MB";
bool IsSizeUnit(const std::string& unit);

// What Label3 shows for a unit: the caption of the language in force for the three units
// the window writes, any other text (from a settings file) as it is.
std::string UnitCaption(const std::string& unit);

}  // namespace tumblot
