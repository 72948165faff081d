// The dials and selectors of one device, spread over this object's area. They are kept from one device to
// the next.
#pragma once

#include "core/objects/Device.h"
#include "screens/UI/Control.h"

namespace tessary {

// Its owner listens on it for what the controls bubble: the two events of `ControlChangeEvent`, and
// `NumberPad::EVENT_DISPLAY_NUMBER_PAD`.
class DeviceControls : public DisplayObject {
public:
    // The controls take their size from the area as it is when they are first needed.
    DeviceControls(const QRectF& area, KestraneSlider& slider);

    // Without a device, all are hidden.
    void layoutControlsForDevice(const Device* device, Colour colour, const TessarySettings& settings);
    // Shows the value that the parameter has now. False when no control is bound to it.
    bool updateDeviceControlForParam(const Parameter& parameter);
    void refreshSavedValues();
    void abortAllSpinners();

private:
    Control& controlFor(const ParameterPtr& parameter, int count);

    KestraneSlider& _slider;
    std::vector<Control*> _controls;
    // Those of the present device
    std::vector<Control*> _bound;
};

} // namespace tessary
