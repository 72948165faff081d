/*
 * Matches a device's parameters to a pool of controls that grows as needed. `_controls` owns the
 * place of each control made so far, while `_bound` lists those in use, and the update, refresh
 * and abort calls reach only the latter. A new layout binds first and retires the rest afterwards.
 */
#include "screens/UI/DeviceControls.h"

#include "core/enums/ControlType.h"
#include "screens/UI/ControlGridLayout.h"
#include "screens/UI/CoverFlowStyledTextField.h"

#include <span>

namespace tessary {
namespace {

constexpr double CONTROL_SHARE_OF_WIDTH = 0.32;

} // namespace

DeviceControls::DeviceControls(const QRectF& area, KestraneSlider& slider) : _slider(slider) {
    setPosition(area.topLeft());
    setSize(area.size());
}

void DeviceControls::layoutControlsForDevice(const Device* device, Colour colour,
                                             const TessarySettings& settings) {
    _bound.clear();
    // Without a device the span is empty, so nothing is bound and the last loop retires every
    // control.
    const auto parameters = device ? std::span(device->DeviceParameters) : std::span<const ParameterPtr>();
    // Counts all parameters, including those skipped below, and the grid is divided by this
    // number.
    const int count = static_cast<int>(parameters.size());
    for (const ParameterPtr& parameter : parameters) {
        if (parameter->controlType != ControlType::DIAL && !parameter->isSelector())
            continue;
        _bound.push_back(&controlFor(parameter, count));
        _bound.back()->initialise({parameter, boundingRect(), count, &settings, colour});
    }
    // Only now, so that a control that keeps its parameter also keeps the finger that is on it.
    for (Control* control : _controls) {
        if (std::ranges::count(_bound, control) == 0)
            control->retire();
    }
}

// Reuses a control with the same index and type. A new one is sized for the present count: on an
// area 1000 wide its side is at most 320, and less if the rows are too low for that.
Control& DeviceControls::controlFor(const ParameterPtr& parameter, int count) {
    for (Control* control : _controls) {
        if (control->controlIndex() == parameter->controlIndex &&
            control->controlType() == parameter->controlType)
            return *control;
    }
    // On a wide stage it is the height that runs out first.
    const double side = std::min(CONTROL_SHARE_OF_WIDTH * width(),
                                 height() / ControlGridLayout::rowsFor(count) / Control::HEIGHT_PER_WIDTH);
    return *_controls.emplace_back(addChild<Control>(parameter, _slider, static_cast<int>(side)));
}

// Goes by the identity of the parameter object, so an equal copy isn't found.
bool DeviceControls::updateDeviceControlForParam(const Parameter& parameter) {
    for (Control* control : _bound) {
        if (control->baseParameter().get() == &parameter) {
            control->showValue();
            return true;
        }
    }
    return false;
}

void DeviceControls::refreshSavedValues() {
    for (Control* control : _bound)
        control->refreshSavedValue();
}

void DeviceControls::abortAllSpinners() {
    for (Control* control : _bound) {
        if (CoverFlowStyledTextField* selector = control->selector())
            selector->abortSpinner();
    }
}

} // namespace tessary
