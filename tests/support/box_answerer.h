// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QInputDialog>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace tumblot::test {

// What a modal window showed when the answerer met it.
struct SeenBox {
    QString kind;  // "message", "input" or the class of another dialog
    QString title;
    QString text;
    bool yesIsDefault = false;
    bool hasIcon = false;
    QSize size;
    QRect screen;  // the screen area the box may take
    bool buttonsInside = false;
    int titleWidth = 0;  // the title's width in a bold face of the box's font
    int textHeight = 0;  // the height of one line of text in the box
};

// Answers real modal windows in order, polling for each one: the boxes of the toolkit's
// dialogs in their tests. A window beyond the script is recorded and closed, so a wrong
// extra one fails the test instead of hanging it.
class BoxAnswerer : public QObject {
  public:
    using Answer = std::function<void(QWidget*)>;

    explicit BoxAnswerer(QList<Answer> answers) : m_answers(std::move(answers)) {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        m_timer.start(0);  // every pass of the modal window's loop
    }

    QList<SeenBox> seen;
    int unexpected = 0;

    static Answer acceptInput(const QString& text = QString()) {
        return [text](QWidget* box) {
            auto* input = qobject_cast<QInputDialog*>(box);
            if (!input) return;
            if (!text.isNull()) input->setTextValue(text);
            input->accept();
        };
    }
    static Answer reject() {
        return [](QWidget* box) {
            if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
        };
    }
    static Answer clickButton(QMessageBox::StandardButton button) {
        return [button](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            if (message && message->button(button)) message->button(button)->click();
        };
    }

  private:
    void poll() {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box == m_lastBox) return;
        m_lastBox = box;
        SeenBox shown;
        shown.title = box->windowTitle();
        shown.kind = box->metaObject()->className();
        shown.size = box->size();
        shown.screen = box->screen()->availableGeometry();
        shown.buttonsInside = true;
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
            if (button->isVisible() &&
                !box->rect().contains(QRect(button->mapTo(box, QPoint(0, 0)), button->size())))
                shown.buttonsInside = false;
        QFont bold = box->font();
        bold.setBold(true);
        shown.titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        shown.textHeight = QFontMetrics(bold).height();
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            shown.kind = "message";
            shown.text = message->text();
            shown.yesIsDefault = message->defaultButton() == message->button(QMessageBox::Yes);
            shown.hasIcon = message->icon() != QMessageBox::NoIcon;
        } else if (auto* input = qobject_cast<QInputDialog*>(box)) {
            shown.kind = "input";
            shown.text = input->labelText();
        }
        seen << shown;
        if (m_answers.isEmpty()) {
            ++unexpected;
            if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
        } else {
            m_answers.takeFirst()(box);
        }
        // A box answered and closed may open again later (the input box is made once).
        if (!box->isVisible()) m_lastBox = nullptr;
    }

    QList<Answer> m_answers;
    QTimer m_timer;
    QPointer<QWidget> m_lastBox;
};

}  // namespace tumblot::test
