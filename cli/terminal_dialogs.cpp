// SPDX-License-Identifier: MIT
#include "cli/terminal_dialogs.h"

#include <cstdio>

#include "cli/console.h"

namespace tumblot {

// Answers the run's dialogs without waiting for anyone. A yes-no-cancel question gets Yes and is
// not kept; other messages collect in messages_ until WriteMessages prints them through
// MessageLines.
MessageAnswer TerminalDialogs::ShowMessage(const std::string& text, const std::string& /*title*/,
                                           MessageButtons buttons) {
    if (buttons == MessageButtons::YesNoCancel) return MessageAnswer::Yes;
    messages_.push_back(text);
    return MessageAnswer::Ok;
}

std::string TerminalDialogs::AskText(const std::string& /*prompt*/, const std::string& /*title*/,
                                     const std::string& /*defaultAnswer*/) {
    return outputName_;
}

void TerminalDialogs::OpenWindow(ModalWindow& /*window*/) {}

void TerminalDialogs::ProcessEvents() {
    // EndRequested tells a request once, so it is stored in the state; nothing here resets it.
    if (EndRequested()) state_.CloseRequested = true;
}

void TerminalDialogs::WriteMessages(bool quiet) const {
    // The test for empty keeps size() - 1 from wrapping around when no message was kept.
    for (std::size_t i = quiet && !messages_.empty() ? messages_.size() - 1 : 0;
         i < messages_.size(); ++i)
        std::fputs(MessageLines(messages_[i]).c_str(), stderr);
}

// "a\nb\n\nc" becomes "tumblot: a b" and "tumblot: c"; several empty lines in a row add nothing.
std::string MessageLines(const std::string& text) {
    std::string lines;
    std::string paragraph;
    auto end = [&] {
        if (!paragraph.empty()) lines += "tumblot: " + paragraph + "\n";
        paragraph.clear();
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t stop = text.find('\n', start);
        if (stop == std::string::npos) stop = text.size();
        std::string line = text.substr(start, stop - start);
        if (line.empty()) {
            end();
        } else {
            paragraph += (paragraph.empty() ? "" : " ") + line;
        }
        start = stop + 1;
    }
    // The last paragraph has no empty line after it to end it.
    end();
    return lines;
}

}  // namespace tumblot
