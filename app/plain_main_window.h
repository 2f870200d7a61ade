// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "app/main_window.h"

namespace tumblot {

// The main window's controls as plain fields, for a run without a window (the command
// line) and for tests: every getter reads its field, every setter writes it. The initial
// values are the window's.
class PlainMainWindow : public MainWindow {
  public:
    std::string folderName;
    std::string ext = "*.*";
    std::string toFolder;
    std::string counter = "10";
    int outIndex = -1;
    int subValue = 0;
    int selectedOption = 0;
    std::string limitUnit = kInitialUnit;
    std::string startCaption = "ランダムセレクト開始♪";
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
    std::string StartCaption() const override { return startCaption; }
    void SetStartCaption(const std::string& caption) override { startCaption = caption; }
    MainWindowState& State() override { return state; }
};

}  // namespace tumblot
