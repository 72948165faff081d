// The top row of a device on the AMP or FX panel: its icon, a bar with its caption, and its power button.
#pragma once

#include "core/objects/Stage.h"
#include "screens/Menus/AmpAndFxMenuShared.h"

namespace tessary {

class Hub;

class DeviceTitleRow : public DisplayObject {
public:
    // The icon's square is as high as the area.
    DeviceTitleRow(Hub& hub, const Stage& stage, const QRectF& area);

    // Moves the caption up, to make room for the label that it returns.
    Label* addSecondLine(StyleName style);
    const PictureButton& onOffButton() const { return *_onOffButton; }

    // Fades the row to the device's state, and with it the parts that share its colours. Those may be null.
    void showState(const Device* device, RoundedRect* labelPart, RoundedRect* valuePart);
    // Has the next `showState` fade in any case, for the sake of a new part.
    void forgetState() { _shownOn.reset(); }

private:
    AmpAndFxMenuShared::DeviceColours _onColours;
    Quad* _iconBg;
    Quad* _labelBg;
    Label* _label;
    PictureButton* _onOffButton;
    std::optional<bool> _shownOn;
};

} // namespace tessary
