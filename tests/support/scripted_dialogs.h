// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace tumblot::test {

// Dialogs answered from a script, recording every box shown. An unscripted message box
// answers Ok (Cancel for Yes/No/Cancel); an unscripted text box answers "" (Cancel). The
// program's own windows are recorded and never shown, as if closed at once.
class ScriptedDialogs : public Dialogs {
  public:
    struct Shown {
        std::string kind;  // "message", "input" or "window"
        std::string text;  // message text, prompt or window name
        std::string title;
        std::string defaultAnswer;  // input boxes only
        MessageButtons buttons = MessageButtons::Ok;
    };

    std::deque<MessageAnswer> messageAnswers;
    std::deque<std::string> textAnswers;
    std::vector<Shown> shown;
    int eventPumps = 0;
    // Runs at every event pump: tests edit the window or request a close mid-run here.
    std::function<void()> onProcessEvents;
    // Runs as each box is shown, after it is recorded: tests read the window's state here.
    std::function<void()> onShow;

    MessageAnswer ShowMessage(const std::string& text, const std::string& title,
                              MessageButtons buttons) override {
        shown.push_back({"message", text, title, "", buttons});
        if (onShow) onShow();
        if (messageAnswers.empty())
            return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
        MessageAnswer answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }

    std::string AskText(const std::string& prompt, const std::string& title,
                        const std::string& defaultAnswer) override {
        shown.push_back({"input", prompt, title, defaultAnswer, MessageButtons::Ok});
        if (onShow) onShow();
        if (textAnswers.empty()) return "";
        std::string answer = textAnswers.front();
        textAnswers.pop_front();
        return answer;
    }

    void OpenWindow(ModalWindow& window) override {
        shown.push_back({"window", window.WindowName(), "", "", MessageButtons::Ok});
        if (onShow) onShow();
    }

    void ProcessEvents() override {
        ++eventPumps;
        if (onProcessEvents) onProcessEvents();
    }

    // The message boxes shown, in order.
    std::vector<Shown> Messages() const {
        std::vector<Shown> result;
        for (const Shown& s : shown)
            if (s.kind == "message") result.push_back(s);
        return result;
    }
};

}  // namespace tumblot::test
