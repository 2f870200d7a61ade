#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/app_identity.h"
#include "platform/qt/qt_text.h"

namespace tumblot {
namespace {

// A box given no title shows the application title.
QString BoxTitle(const std::string& title) {
    return toQt(title.empty() ? std::string(kApplicationTitle) : title);
}

}  // namespace

QWidget* QtDialogs::boxParent() const {
    return m_parent ? m_parent.data() : QApplication::activeWindow();
}

MessageAnswer QtDialogs::ShowMessage(const std::string& text, const std::string& title,
                                     MessageButtons buttons) {
    QMessageBox box(boxParent());
    box.setWindowTitle(BoxTitle(title));
    // Messages quote file names; plain text keeps a name such as "<b>.txt" as it is.
    box.setTextFormat(Qt::PlainText);
    box.setText(toQt(text));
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

std::string QtDialogs::AskText(const std::string& prompt, const std::string& title,
                               const std::string& defaultAnswer) {
    QInputDialog box(boxParent());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(BoxTitle(title));
    box.setLabelText(toQt(prompt));
    box.setTextValue(toQt(defaultAnswer));
    if (box.exec() != QDialog::Accepted) return {};
    return fromQt(box.textValue());
}

void QtDialogs::ProcessEvents() { QCoreApplication::processEvents(); }

}  // namespace tumblot
