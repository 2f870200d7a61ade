// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <limits>

#include "platform/qt/qt_text.h"
#include "text/numbers.h"

namespace tumblot {

// The value of a control that holds a limit as text, for assistive tools: the number the
// text is read as, from 0 up, and the step of the arrows, which a screen reader takes for
// the number of decimals to speak (without one it rounds 63.8 to 64). Tools change the
// value through the control, not through the value.
class NumberValue : public QAccessibleValueInterface {
  public:
    static double numberOf(const QString& text) { return TextToNumber(fromQt(text)); }

    virtual QString valueText() const = 0;
    virtual QVariant valueStep() const = 0;

    QVariant currentValue() const override { return numberOf(valueText()); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::numeric_limits<double>::max(); }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return valueStep(); }
};

}  // namespace tumblot
