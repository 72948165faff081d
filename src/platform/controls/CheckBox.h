// A box to tick, with its caption on the right.
#pragma once

#include "platform/controls/Button.h"

namespace tessary {

// It starts at its look's height and as wide as box and caption; all of it takes the tap.
class CheckBox : public Pressable {
public:
    // Dispatched on every change, also one made with `setSelected`.
    static constexpr EventType<> CHANGE{"change"};

    CheckBox(const QString& label, StyleName style);

    bool isSelected() const { return _selected; }
    void setSelected(bool selected);

private:
    void refresh() override;
    void onResized() override;

    CheckBoxLook _look;
    bool _selected = false;
    RoundedRect* _frame;
    RoundedRect* _hollow;
    Canvas* _tick;
    Label* _label;
};

} // namespace tessary
