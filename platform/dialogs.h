// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tumblot {

enum class MessageButtons { Ok, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// Modal dialogs and the event pump, as the engine and the settings see them.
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
    // Processes pending window events once.
    virtual void ProcessEvents() = 0;
};

}  // namespace tumblot
