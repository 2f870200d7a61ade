// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tumblot {

enum class MessageButtons { Ok, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// One of the program's own windows that opens modally over the main window (the folder
// chooser, the About box).
class ModalWindow {
  public:
    virtual ~ModalWindow() = default;
    // The window's name, as a record of what was shown keeps it.
    virtual std::string WindowName() const = 0;
    // Shows the window and returns once it is closed.
    virtual void RunModal() = 0;
};

// Modal dialogs and the event pump, as the engine and the settings see them, and the
// opening of the program's own modal windows, as the main window sees it.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A modal message box. An empty title shows the application title. YesNoCancel has
    // Yes as its default button and no icon.
    virtual MessageAnswer ShowMessage(const std::string& text, const std::string& title,
                                      MessageButtons buttons) = 0;
    // A modal text-input box; Cancel gives "".
    virtual std::string AskText(const std::string& prompt, const std::string& title,
                                const std::string& defaultAnswer) = 0;
    // Opens one of the program's own windows; returns once it is closed.
    virtual void OpenWindow(ModalWindow& window) = 0;
    // Processes pending window events once.
    virtual void ProcessEvents() = 0;
};

}  // namespace tumblot
