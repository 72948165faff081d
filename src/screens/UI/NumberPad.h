// The modal keypad for a dial's exact value, with tap tempo for a time. All dials share one.
#pragma once

#include "platform/controls/Button.h"
#include "screens/UI/PadEntry.h"
#include "screens/UI/TapTempo.h"

#include <array>

namespace tessary {

class Control;
class TextInput;

// Made with `own`. It builds its keys when it is first opened.
class NumberPad : public DisplayObject {
public:
    // Bubbles up from a dial that was held still.
    static constexpr EventType<Control*> EVENT_DISPLAY_NUMBER_PAD{"EVENT_DISPLAY_NUMBER_PAD"};

    // Opens on top of the container, around a point of it. It closes by itself when the dial is hidden or
    // given another parameter.
    void displayNumberPad(Control& dial, DisplayObject& container, QPointF centre);
    void hideNumberPad();

private:
    void build();
    void buildDisplayRow(const QRectF& row);
    Button* addKey(const QString& label, StyleName style, const QRectF& place, Callback<> handler);
    void showEntry();
    void confirm();

    DisplayPtr<Control> _dial;
    PadEntry _entry;
    TapTempo _tapTempo;

    DisplayObject* _pad = nullptr;
    TextInput* _display = nullptr;
    PictureButton* _backspaceKey = nullptr;
    Button* _tapKey = nullptr;
    std::array<Button*, 10> _digitKeys{};
};

} // namespace tessary
