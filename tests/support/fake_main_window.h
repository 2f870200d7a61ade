// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/plain_main_window.h"

namespace tumblot::test {

// A plain in-memory main window with the initial values of the real one. Selecting an
// option that changes the selection calls onOptionSelected, which tests wire to the
// unit toggle handler.
class FakeMainWindow : public PlainMainWindow {
  public:
    std::function<void(int)> onOptionSelected;
    // Called on every start caption change, so tests can record the caption sequence
    // or act in the middle of a run.
    std::function<void(const std::string&)> onStartCaption;
    // What runs reported for assistive tools: every progress percentage, and the number of
    // files delivered at each end of a run.
    std::vector<double> progressReported;
    std::vector<std::int64_t> runsEnded;
    std::vector<std::int64_t> runsFailed;

    void SelectOption(int index) override {
        if (index == selectedOption) return;
        selectedOption = index;
        if (onOptionSelected) onOptionSelected(index);
    }
    void SetStartCaption(const std::string& caption) override {
        startCaption = caption;
        if (onStartCaption) onStartCaption(caption);
    }
    void RunProgress(double percent) override { progressReported.push_back(percent); }
    void RunEnded(std::int64_t delivered) override { runsEnded.push_back(delivered); }
    void RunFailed(std::int64_t delivered) override { runsFailed.push_back(delivered); }
};

}  // namespace tumblot::test
