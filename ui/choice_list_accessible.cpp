// SPDX-License-Identifier: MIT
#include "ui/choice_list_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

#include "ui/accessible_factory.h"
#include "ui/plain_text_run.h"

namespace tumblot {
namespace {

// The current item last told, kept on the list itself so that it goes with it.
constexpr const char* kToldChoice = "tumblotToldChoice";

// Compares the current text with the one last told, so a move between two items with the same text
// is not told. The text is stored before the event goes out, so the property is already up to date
// while the event is handled.
void TellChoiceChanged(QComboBox& list) {
    const QString told = list.property(kToldChoice).toString();
    const QString current = list.currentText();
    list.setProperty(kToldChoice, current);
    if (told == current) return;
    // Told as an insertion only: a screen reader hears a removed text that was selected as
    // "selection deleted" before the new item.
    QAccessibleTextInsertEvent event(&list, 0, current);
    QAccessible::updateAccessibility(&event);
}

class ChoiceListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ChoiceListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {
        // The item current at this moment counts as told; otherwise a first move to another item
        // with the same text would be told as a change.
        list->setProperty(kToldChoice, list->currentText());
        // The list is both sender and context, and the lambda holds only the list, so the
        // connection lasts as long as the list and does not depend on this accessible.
        QObject::connect(list, &QComboBox::currentIndexChanged, list,
                         [list] { TellChoiceChanged(*list); });
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast must come before the conversion to void*: the text interface is the second
        // base, and its address may differ from that of this object.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) return current();
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Read from the popup's view at each query, so there is no open or closed flag to keep in
        // step.
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    // These four answers belong together: with a count of 0, no index or point may lead to a
    // child.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override {
        // Opening the list is offered first, ahead of the actions of the base; doAction treats the
        // press action as the same request.
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    // The current item as a text that cannot be edited, selected as a whole.
    QString text(int start, int end) const override { return current().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(current().size()); }
    // An empty text has no selection. Otherwise there is exactly one, which runs from 0 to the
    // character count: 0 to 5 for a five-letter item.
    int selectionCount() const override { return current().isEmpty() ? 0 : 1; }
    void selection(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
    }
    int cursorPosition() const override { return 0; }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    QString attributes(int, int* start, int* end) const override {
        return PlainTextRun(characterCount(), start, end);
    }
    // The setters do nothing, since the selection and the cursor reported above are fixed.
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

  private:
    // The static cast holds because the constructor accepts only a QComboBox.
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    QString current() const { return list()->currentText(); }
};

}  // namespace

void InstallChoiceListAccessible() { InstallAccessibleFor<QComboBox, ChoiceListAccessible>(); }

}  // namespace tumblot
