// SPDX-License-Identifier: MIT
#include "ui/up_down_accessible.h"

#include <QAccessibleWidget>

#include "ui/accessible_factory.h"
#include "ui/number_value.h"
#include "ui/up_down_arrows.h"

namespace tumblot {
namespace {

// The arrows as one spin box. Its value is the stepped box's text; the arrow buttons are
// not children of their own, the increase and decrease actions press them.
class UpDownAccessible : public QAccessibleWidget, public NumberValue {
  public:
    explicit UpDownAccessible(UpDownArrows* arrows)
        : QAccessibleWidget(arrows, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast moves the pointer to the value interface's part of this object before it
        // becomes a void pointer; with several base classes the addresses can differ.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) return valueText();
        return QAccessibleWidget::text(type);
    }
    QString valueText() const override { return arrows()->valueText(); }
    QVariant valueStep() const override { return arrows()->valueStep(); }

    // These four answers must agree, so that a tool finds no child by count, index or screen
    // position.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override {
        // The two step actions come first, followed by those the widget offers by itself; doAction
        // passes the latter on to the base class.
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == increaseAction())
            arrows()->pressUp();
        else if (name == decreaseAction())
            arrows()->pressDown();
        else
            QAccessibleWidget::doAction(name);
    }

  private:
    // The unchecked cast relies on the constructor, which accepts nothing but an UpDownArrows.
    UpDownArrows* arrows() const { return static_cast<UpDownArrows*>(widget()); }
};

}  // namespace

void InstallUpDownAccessible() { InstallAccessibleFor<UpDownArrows, UpDownAccessible>(); }

void NotifyUpDownValue(UpDownArrows& arrows) {
    // The text is read after the change and sent as a number. The event can live on the stack
    // because updateAccessibility is done with it on return.
    QAccessibleValueChangeEvent event(&arrows, NumberValue::numberOf(arrows.valueText()));
    QAccessible::updateAccessibility(&event);
}

}  // namespace tumblot
