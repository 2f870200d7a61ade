// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "app/main_window.h"

namespace tumblot {

// The one line of progress on standard error while a run goes, when that is a terminal:
// files or megabytes against the limit, the rate and, for copies, the time left. Drawn at
// most ten times a second, and cleared at the end.
class ProgressLine {
  public:
    // limit: the file count or the megabytes of the run's limit.
    ProgressLine(bool shown, bool megabytes, double limit, bool timeLeft);
    void Show(double percent);
    void Clear();

  private:
    bool shown_;
    bool megabytes_;
    double limit_;
    bool timeLeft_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point last_{};
};

// The main window without a window: the fields a command-line run sets, read by the run
// as it reads the controls.
class HeadlessWindow : public MainWindow {
  public:
    explicit HeadlessWindow(ProgressLine& progress) : progress_(progress) {}

    std::string folderName;
    std::string ext = "*";
    std::string toFolder;
    std::string counter = "10";
    int outIndex = 2;
    int subValue = 0;
    int selectedOption = 0;
    std::string limitUnit = kInitialUnit;
    MainWindowState state;

    std::string FolderNameText() const override { return folderName; }
    void SetFolderNameText(const std::string& text) override { folderName = text; }
    std::string ExtText() const override { return ext; }
    void SetExtText(const std::string& text) override { ext = text; }
    std::string ToFolderText() const override { return toFolder; }
    void SetToFolderText(const std::string& text) override { toFolder = text; }
    std::string CounterText() const override { return counter; }
    void SetCounterText(const std::string& text) override { counter = text; }
    int OutIndex() const override { return outIndex; }
    void SetOutIndex(int index) override { outIndex = index; }
    int SubValue() const override { return subValue; }
    void SetSubValue(int value) override { subValue = value; }
    int SelectedOption() const override { return selectedOption; }
    void SelectOption(int index) override { selectedOption = index; }
    std::string LimitUnit() const override { return limitUnit; }
    void SetLimitUnit(const std::string& unit) override { limitUnit = unit; }
    std::string StartCaption() const override { return caption_; }
    void SetStartCaption(const std::string& caption) override { caption_ = caption; }
    MainWindowState& State() override { return state; }

    void RunProgress(double percent) override { progress_.Show(percent); }
    void RunEnded(std::int64_t /*delivered*/) override { progress_.Clear(); }

  private:
    ProgressLine& progress_;
    std::string caption_;
};

}  // namespace tumblot
