// SPDX-License-Identifier: MIT
#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <cstdio>

#include "platform/app_identity.h"
#include "platform/clock.h"
#include "platform/qt/message_text.h"
#include "platform/qt/qt_text.h"

namespace tumblot {
namespace {

// A box given no title shows the application title.
QString BoxTitle(const std::string& title) {
    return toQt(title.empty() ? std::string(kApplicationTitle) : title);
}

// The screen area a box opened over parent may take.
QRect AvailableArea(QWidget* parent) {
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// The message's lines no wider than Qt's message box lays out without wrapping words (half
// the screen, at most 500 pixels, less its margins), and only as many as leave room on the
// screen for the title bar, the margins and the buttons.
QString MessageTextWithinScreen(const QString& text, const QMessageBox& box, QWidget* parent) {
    const QRect area = AvailableArea(parent);
    const QFontMetrics metrics(box.font());
    const int margins = 4 * metrics.height();
    const int maxWidth = std::max(std::min(area.width() / 2, 500) - margins, 8 * metrics.height());
    const int reserved = 8 * metrics.height();
    const int maxLines = std::max((area.height() - reserved) / metrics.lineSpacing(), 3);
    return FitMessageText(text, metrics, maxWidth, maxLines);
}

// Room beside an input box's title for the title bar's icon and buttons, in text heights,
// so that a window manager does not cut the title short.
constexpr int kTitleBarAllowance = 8;

// A box takes the font of the window it opens over, as the dialogs do, not the face the
// platform would give a new window (a serif one under Wine).
void TakeParentFont(QWidget& box, const QWidget* parent) {
    if (parent) box.setFont(parent->window()->font());
}

}  // namespace

QWidget* QtDialogs::boxParent() const {
    return m_parent ? m_parent.data() : QApplication::activeWindow();
}

MessageAnswer QtDialogs::ShowMessage(const std::string& text, const std::string& title,
                                     MessageButtons buttons) {
    if (m_onStandardError) {
        // Begun as the program's other messages on standard error are.
        std::fprintf(stderr, "tumblot: %s\n", text.c_str());
        std::fflush(stderr);
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
    QWidget* parent = boxParent();
    QMessageBox box(parent);
    TakeParentFont(box, parent);
    box.setWindowTitle(BoxTitle(title));
    // Messages quote file names; plain text keeps a name such as "<b>.txt" as it is.
    box.setTextFormat(Qt::PlainText);
    box.setText(MessageTextWithinScreen(toQt(text), box, parent));
    box.setIcon(QMessageBox::NoIcon);
    if (buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MessageAnswer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            return MessageAnswer::Cancel;  // Cancel, Escape or the window's close button
    }
}

QtDialogs::~QtDialogs() { delete m_inputBox.data(); }

// Made once and used again: a new box looks up the icons of its buttons in the icon theme
// each time, thousands of file look-ups before it can take the focus.
QInputDialog& QtDialogs::inputBox(QWidget* parent) {
    if (!m_inputBox) {
        m_inputBox = new QInputDialog(parent);
        m_inputBox->setInputMode(QInputDialog::TextInput);
    } else if (parent != m_inputBox && !m_inputBox->isAncestorOf(parent) &&
               m_inputBox->parentWidget() != parent) {
        // The window active now; the box itself may still count as active just after it
        // closed, and then keeps its parent.
        m_inputBox->setParent(parent, m_inputBox->windowFlags());
    }
    return *m_inputBox;
}

std::string QtDialogs::AskText(const std::string& prompt, const std::string& title,
                               const std::string& defaultAnswer) {
    if (m_onStandardError) return {};
    QInputDialog& box = inputBox(boxParent());
    TakeParentFont(box, box.parentWidget());
    box.setWindowTitle(BoxTitle(title));
    box.setLabelText(toQt(prompt));
    box.setTextValue(toQt(defaultAnswer));
    QFont titleFont = box.font();
    titleFont.setBold(true);  // title bars often show a bold face
    const QFontMetrics metrics(titleFont);
    const int wanted =
        metrics.horizontalAdvance(box.windowTitle()) + kTitleBarAllowance * metrics.height();
    // The box keeps its layout's size, so the text field carries the width.
    if (auto* field = box.findChild<QLineEdit*>()) {
        const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
        field->setMinimumWidth(wanted - margins.left() - margins.right());
        field->setFocus();
    }
    if (box.exec() != QDialog::Accepted) return {};
    return fromQt(box.textValue());
}

void QtDialogs::OpenWindow(ModalWindow& window) {
    if (!m_onStandardError) window.RunModal();
}

// A run processes events after every taken file, thousands of times a second. Asking the
// window system for its events costs a system call each time, so that is done at most once
// a frame; in between only the events already queued in the program (a repaint, a close
// asked by the program itself) are delivered.
void QtDialogs::ProcessEvents() {
    if (m_lastPoll &&
        SteadyClock().Now() - *m_lastPoll < std::chrono::milliseconds(kPollFrameMilliseconds)) {
        QCoreApplication::sendPostedEvents();
        return;
    }
    QCoreApplication::processEvents();
    m_lastPoll = SteadyClock().Now();
}

}  // namespace tumblot
