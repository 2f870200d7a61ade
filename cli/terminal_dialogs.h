// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/dialogs.h"

namespace tumblot {

// The run's boxes without a window. A message is kept, to be written to standard error
// after the run as lines "tumblot: " and the text, one paragraph a line; the output name
// is the one the command line gave, never asked for, and a file of that name is replaced,
// as a shell's redirection replaces it. The events processed are the system's requests
// to end the program (SIGINT, SIGTERM), which end the run as a close of the window does.
class TerminalDialogs : public Dialogs {
  public:
    TerminalDialogs(MainWindowState& state, std::string outputName)
        : state_(state), outputName_(std::move(outputName)) {}

    MessageAnswer ShowMessage(const std::string& text, const std::string& title,
                              MessageButtons buttons) override;
    std::string AskText(const std::string& prompt, const std::string& title,
                        const std::string& defaultAnswer) override;
    void OpenWindow(ModalWindow& window) override;
    void ProcessEvents() override;

    // Writes the messages kept; the last one alone when quiet.
    void WriteMessages(bool quiet) const;

  private:
    MainWindowState& state_;
    std::string outputName_;
    std::vector<std::string> messages_;
};

// The lines of a message for standard error: "tumblot: " and each paragraph, the lines
// within it joined by a blank.
std::string MessageLines(const std::string& text);

}  // namespace tumblot
