// SPDX-License-Identifier: MIT
#include "ui/line_edit_accessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include "ui/accessible_factory.h"
#include "ui/number_value.h"
#include "ui/plain_text_run.h"

namespace tumblot {
namespace {

// Set on a box that TellAsSpinBox made a spin box, and its step; read when tools ask, so
// they hold whenever they were set.
constexpr const char* kSpinBox = "tumblotSpinBox";
constexpr const char* kSpinBoxStep = "tumblotSpinBoxStep";

// A box without the property gives an invalid QVariant, which reads as false, so a box that was
// never marked stays a text box.
bool IsSpinBox(const QLineEdit& box) { return box.property(kSpinBox).toBool(); }

// Sends the number that numberOf makes of the text. Qt takes no ownership of the event, so it can
// live on the stack.
void TellValueChanged(QLineEdit& box) {
    QAccessibleValueChangeEvent event(&box, NumberValue::numberOf(box.text()));
    QAccessible::updateAccessibility(&event);
}

// A one-line text box through its public interface. Its text is what it shows (bullets in
// a password box); offsets are positions in that text.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface,
                           public NumberValue {
  public:
    explicit LineEditAccessible(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    QAccessible::Role role() const override {
        return IsSpinBox(*box()) ? QAccessible::SpinBox : QAccessible::EditableText;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Each interface is a separate base at its own address, and the caller casts the void*
        // straight back to that interface: the static_cast must pick the base before the pointer
        // loses its type.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        if (type == QAccessible::ValueInterface && IsSpinBox(*box()))
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        // Every echo mode but Normal counts, so a box that shows nothing while one types is told
        // as a password box too.
        state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) return shown();
        const QString own = QAccessibleWidget::text(type);
        if (own.isEmpty() && type == QAccessible::Description) return box()->placeholderText();
        return own;
    }
    void setText(QAccessible::Text type, const QString& text) override {
        if (type == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(type, text);
    }

    QString valueText() const override { return box()->text(); }
    QVariant valueStep() const override { return box()->property(kSpinBoxStep); }

    // end is exclusive while mid takes a length: 1 to 3 of "/src" asks for 2 characters and gives
    // "sr". A range past the end is cut short.
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QString attributes(int, int* start, int* end) const override {
        return PlainTextRun(characterCount(), start, end);
    }

    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // The zeros are the answer when nothing is selected or for an index other than 0, as the
        // box has at most one selection.
        if (index != 0 || !box()->hasSelectedText()) return;
        *start = box()->selectionStart();
        *end = *start + box()->selectionLength();
    }
    void addSelection(int start, int end) override { box()->setSelection(start, end - start); }
    void setSelection(int index, int start, int end) override {
        if (index == 0) box()->setSelection(start, end - start);
    }
    void removeSelection(int index) override {
        if (index == 0) box()->deselect();
    }
    void scrollToSubstring(int start, int end) override {
        // Going to the end first and then back to the start scrolls towards both, with the start
        // in view at last; the cursor stays there.
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }

    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    QRect characterRect(int offset) const override {
        const QString character = text(offset, offset + 1);
        // There is no character at the end of the text, and middleOf would find no crossing there
        // and run to its far bound.
        if (character.isEmpty()) return QRect();
        const QFontMetrics metrics(box()->font());
        const int width = metrics.horizontalAdvance(character);
        const QRect rect(middleOf(offset) - width / 2, (box()->height() - metrics.height()) / 2,
                         width, metrics.height());
        return rect.translated(box()->mapToGlobal(QPoint(0, 0)));
    }

    void deleteText(int start, int end) override {
        // The edit starts from the real text, as building on the shown one would write a
        // password's bullets into it. setText also clears the undo history.
        box()->setText(box()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString& text) override {
        box()->setText(box()->text().replace(start, end - start, text));
    }

  private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
    QString shown() const { return box()->displayText(); }

    // The x in the box where its nearest cursor position passes beyond offset: the middle
    // of the character there, wherever the box's scrolling and alignment have put it
    // (found by halving, as the box tells positions only from points).
    int middleOf(int offset) const {
        constexpr int kFar = 1 << 24;
        const int y = box()->height() / 2;
        int low = -kFar;
        int high = kFar;
        while (low < high) {
            // Halving needs positions that grow with x. x rounds down and stays below high, so the
            // range shrinks at each pass. For offset 0 and a character 10 wide from x 2 to 12, the
            // position turns from 0 to 1 near 7; characterRect takes half the width off and gets
            // the left edge, 2.
            const int x = low + (high - low) / 2;
            if (box()->cursorPositionAt(QPoint(x, y)) > offset)
                high = x;
            else
                low = x + 1;
        }
        return low;
    }
};

}  // namespace

void InstallLineEditAccessible() { InstallAccessibleFor<QLineEdit, LineEditAccessible>(); }

void TellAsSpinBox(QLineEdit& box) {
    box.setProperty(kSpinBox, true);
    // textChanged fires for setText too, so a step by the arrows is told like typing. With the box
    // as context the connection ends with it, before the captured reference could dangle. Call
    // this once per box, or each change is told twice.
    QObject::connect(&box, &QLineEdit::textChanged, &box, [&box] { TellValueChanged(box); });
}

// Sends no event: a tool meets the new step when it next asks for valueStep.
void SetSpinBoxStep(QLineEdit& box, double step) { box.setProperty(kSpinBoxStep, step); }

}  // namespace tumblot
