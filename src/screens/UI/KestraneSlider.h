// What covers the screen while a dial is held: a dimming layer and a column of bars with the value on top.
// All dials share one.
#pragma once

#include "core/objects/Parameter.h"
#include "platform/controls/Label.h"
#include "platform/display/Shapes.h"

#include <array>

namespace tessary {

// Made with `own`: it puts itself on top of the stage for each drag.
class KestraneSlider : public DisplayObject {
public:
    KestraneSlider();

    // Appears with the bar of the setting under the finger, as far as the stage's edges allow.
    void init(QPointF finger, double setting, const ParameterDefinition& range, Colour colour);
    // Where the touch began, less where the finger is now.
    void setDelta(QPointF delta);
    void disposeTemporarily();

    double setting() const { return _setting; }
    double displayValue() const { return _range.getValueForSetting(_setting); }

    // The mark of the dial whose touch is under way, which may go on after the slider has disappeared.
    bool inUse = false;

private:
    static constexpr int BAR_COUNT = 10;

    void showSetting(double setting);
    QRectF overlayBounds() const;

    Quad* _fader;
    DisplayObject* _overlay;
    std::array<RoundedRect*, BAR_COUNT> _bars{};
    Label* _valueLabel;
    ParameterDefinition _range;
    double _setting = 0;
    double _startSetting = 0;
};

} // namespace tessary
