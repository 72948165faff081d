// A small dial that only shows a value: a face that fills clockwise, over the name and the value.
#pragma once

#include "platform/controls/Label.h"

namespace tessary {

class ControlMini : public DisplayObject {
public:
    explicit ControlMini(double side);

    double totalHeight() const { return height(); }
    // `value` runs from 0 to 1.
    void setControlMini(double value, const QString& valueText, const QString& name, bool powered);

private:
    class Pie;

    Pie* _pie;
    Label* _nameLine;
    Label* _valueLine;
};

} // namespace tessary
