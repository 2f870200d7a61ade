// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>

#include <QInputDialog>
#include <QPointer>
#include <QWidget>

#include "platform/dialogs.h"

namespace tumblot {

// The message box, the text-input box and the event pump on Qt; the program's own windows
// run as they are. The boxes are modal and
// parented to the given window, or without one to the window active when the box opens
// (the main window, or the About box over it), so they centre on it and block it.
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    ~QtDialogs() override;
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;

    MessageAnswer ShowMessage(const std::string& text, const std::string& title,
                              MessageButtons buttons) override;
    std::string AskText(const std::string& prompt, const std::string& title,
                        const std::string& defaultAnswer) override;
    void OpenWindow(ModalWindow& window) override;
    // The window system's events are asked for at most this often (ProcessEvents).
    static constexpr int kPollFrameMilliseconds = 16;
    void ProcessEvents() override;

    // From now on no box opens: messages go to standard error, questions are answered
    // Cancel and the program's own windows are not shown. For the end the system asked
    // for (a logout, a shutdown), which must never wait for a box nobody may answer.
    void ReportOnStandardError() { m_onStandardError = true; }

  private:
    QWidget* boxParent() const;
    QInputDialog& inputBox(QWidget* parent);

    QPointer<QWidget> m_parent;
    QPointer<QInputDialog> m_inputBox;  // made at the first question, then used again
    bool m_onStandardError = false;
    // Read on the platform's clock, the coarse one the run's intervals use: the pump asks
    // after every taken file.
    std::optional<std::chrono::steady_clock::time_point> m_lastPoll;
};

}  // namespace tumblot
