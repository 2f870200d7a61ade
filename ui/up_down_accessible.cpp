// SPDX-License-Identifier: MIT
#include "ui/up_down_accessible.h"

#include <QAccessibleWidget>
#include <limits>

#include "platform/qt/qt_text.h"
#include "text/numbers.h"
#include "ui/accessible_factory.h"
#include "ui/up_down_arrows.h"

namespace tumblot {
namespace {

// The arrows as one spin box. Its value is the stepped box's text; the arrow buttons are
// not children of their own, the increase and decrease actions press them.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit UpDownAccessible(UpDownArrows* arrows)
        : QAccessibleWidget(arrows, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) return arrows()->valueText();
        return QAccessibleWidget::text(type);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QVariant currentValue() const override { return TextToNumber(fromQt(arrows()->valueText())); }
    // The value belongs to the stepped box; tools change it through the actions.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::numeric_limits<double>::max(); }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return QVariant(); }

    QStringList actionNames() const override {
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
    UpDownArrows* arrows() const { return static_cast<UpDownArrows*>(widget()); }
};

}  // namespace

void InstallUpDownAccessible() { InstallAccessibleFor<UpDownArrows, UpDownAccessible>(); }

void NotifyUpDownValue(UpDownArrows& arrows) {
    QAccessibleValueChangeEvent event(&arrows, TextToNumber(fromQt(arrows.valueText())));
    QAccessible::updateAccessibility(&event);
}

}  // namespace tumblot
