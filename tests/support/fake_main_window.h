// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/main_window.h"

namespace tumblot::test {

// A plain in-memory main window with the initial values of the real one. Selecting an
// option that changes the selection calls onOptionSelected, which tests wire to the
// unit toggle handler.
class FakeMainWindow : public MainWindow {
  public:
    std::string folderName;
    std::string ext = "*.*";
    std::string toFolder;
    std::string counter = "10";
    int outIndex = -1;
    int subValue = 0;
    int selectedOption = 0;
    std::string unitCaption = "Files";
    std::string startCaption = "ランダムセレクト開始♪";
    MainWindowState state;
    std::function<void(int)> onOptionSelected;
    // Called on every start caption change, so tests can record the caption sequence
    // or act in the middle of a run.
    std::function<void(const std::string&)> onStartCaption;
    // What runs reported for assistive tools: every progress percentage, and the number of
    // files delivered at each end of a run.
    std::vector<double> progressReported;
    std::vector<std::int64_t> runsEnded;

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
    void SelectOption(int index) override {
        if (index == selectedOption) return;
        selectedOption = index;
        if (onOptionSelected) onOptionSelected(index);
    }
    std::string UnitCaption() const override { return unitCaption; }
    void SetUnitCaption(const std::string& caption) override { unitCaption = caption; }
    std::string StartCaption() const override { return startCaption; }
    void SetStartCaption(const std::string& caption) override {
        startCaption = caption;
        if (onStartCaption) onStartCaption(caption);
    }
    MainWindowState& State() override { return state; }
    void RunProgress(double percent) override { progressReported.push_back(percent); }
    void RunEnded(std::int64_t delivered) override { runsEnded.push_back(delivered); }
};

}  // namespace tumblot::test
