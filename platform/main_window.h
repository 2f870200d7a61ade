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

    virtual std::string UnitCaption() const = 0;  // Label3: "Files", "File" or "MB"
    virtual void SetUnitCaption(const std::string& caption) = 0;
    virtual std::string StartCaption() const = 0;  // Command1
    virtual void SetStartCaption(const std::string& caption) = 0;

    virtual MainWindowState& State() = 0;

    // What a run reports beside its caption, for assistive tools: every progress
    // percentage it shows, and its end, with the number of files delivered. A window
    // without use for them leaves them alone.
    virtual void RunProgress(double /*percent*/) {}
    virtual void RunEnded(std::int64_t /*delivered*/) {}
};

// The unit captions of Label3. The limit is in megabytes when the caption reads "MB",
// ignoring case; any other caption ("Files" initially, "File" after a toggle) means a
// file count.
inline constexpr const char* kSizeUnitCaption = "MB";
inline constexpr const char* kCountUnitCaption = "File";
bool IsSizeUnit(const std::string& unitCaption);

}  // namespace tumblot
