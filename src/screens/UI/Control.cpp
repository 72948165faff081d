/*
 * Builds a dial or a selector around a parameter and turns touches on a dial into reported values.
 * A touch takes the shared slider, and as it drags, a changed display value goes up as
 * CONTROL_CHANGE while the parameter stays untouched. The end of the touch writes the last
 * reported value and announces the complete change; a long, still hold gives the drag up and asks
 * for the number pad. `_hold` is set just while this control has the slider, and dropHold() is the
 * one way to give both up.
 */
#include "screens/UI/Control.h"

#include "core/TessarySettings.h"
#include "core/events/ControlChangeEvent.h"
#include "core/util/util.h"
#include "screens/ThemeConstants.h"
#include "screens/UI/ControlGridLayout.h"
#include "screens/UI/CoverFlowStyledTextField.h"
#include "screens/UI/DialArc.h"
#include "screens/UI/KestraneSlider.h"
#include "screens/UI/NumberPad.h"

#include <cmath>

namespace tessary {
namespace {

// Design pixels
constexpr QSizeF SELECTOR_SIZE{100, 80};
constexpr double VALUE_RAISE = 20;

// Within these a held finger counts as still: screen pixels in its last step, and the setting since it came
// down.
constexpr double MAX_TOUCHPAD_DISPLAY_MOVEMENT = 2;
constexpr double MAX_TOUCHPAD_VALUE_CHANGE = 0.025;

// Leaves `delay` as it was when there are no settings or none with that id, so the default or the
// last value read stays in force.
void readDelay(const TessarySettings* settings, int id, Duration& delay) {
    if (const auto* setting = settings ? settings->getSettingById(id) : nullptr)
        delay = std::chrono::milliseconds(setting->IntValue);
}

} // namespace

// The id is read from `_baseParameter`, as `parameter` has been moved from by then; this needs
// `_baseParameter` to be declared ahead of `_controlId`.
Control::Control(ParameterPtr parameter, KestraneSlider& slider, int controlWidth)
    : _baseParameter(std::move(parameter)),
      _controlId(_baseParameter->id),
      _slider(&slider),
      _nameLabel(addChild<Label>("", CONTROL_LABEL, HALIGN_CENTRE)) {
    setSize(QSizeF(controlWidth, std::floor(HEIGHT_PER_WIDTH * controlWidth)));
    _nameLabel->setFixedWidth(width());
    _nameLabel->setY(height() - _nameLabel->height());

    if (_baseParameter->isSelector()) {
        _selector = CoverFlowStyledTextField::fromParameter(
            *this, _baseParameter,
            {.size = (SELECTOR_SIZE * scaled(1)).toSize(), .colour = COLOR_TESSARY_GOLD, .nonLooping = true});
        _selector->centreOn({width() / 2, width() / 2});
    } else {
        buildDial();
    }
    showValue();
}

void Control::buildDial() {
    _arc = addChild<DialArc>(width());
    _valueLabel = addChild<Label>("", CONTROL_VALUE, HALIGN_CENTRE);
    _valueLabel->placeIn(_arc->bounds().translated(0, -scaled(VALUE_RAISE)));
    _unitLabel = addChild<Label>("", CONTROL_LABEL, HALIGN_CENTRE);
    _unitLabel->setFixedWidth(width());
    _unitLabel->setY(_valueLabel->bottom());
    _savedValueLabel = addChild<Label>("", DEVICE_NAME_PARAMETER_LABEL, HALIGN_RIGHT);
    _savedValueLabel->setFixedWidth(width());
    addEventListener(TOUCH, this, &Control::onTouch);
}

void Control::initialise(const ControlBinding& binding) {
    // A binding without a parameter keeps the present one. For a new one, the interruption comes
    // before the swap, so that listeners stop editing while baseParameter() still gives the old
    // parameter.
    if (binding.parameter && binding.parameter != _baseParameter) {
        interrupt();
        _baseParameter = binding.parameter;
    }
    _deviceColour = binding.colour;
    ControlGridLayout::place(*this, controlIndex(), binding);
    readDelay(binding.settings, Setting::SETTING_ID_CONTROL_DELAY, _minTouchTime);
    readDelay(binding.settings, Setting::SETTING_ID_KEYPAD_DELAY, _minTouchpadDisplayTime);

    _nameLabel->setText(_baseParameter->name);
    if (_selector)
        _selector->initialise({.parameter = _baseParameter, .colour = _deviceColour});
    else
        _unitLabel->setText(_baseParameter->unit);
    setVisible(true);
    showValue();
}

void Control::retire() {
    // Must come before the hiding: onVisibilityChanged() calls finishHold(), which would store the
    // drag if the hold were still there.
    dropHold();
    setVisible(false);
}

// Goes from value to setting and back, so that the text shows what the dial can really stand at,
// even when the stored value is out of range or between steps.
void Control::showValue() {
    const double setting = _baseParameter->getSettingForDisplayValue(SettingValue());
    show(setting, _baseParameter->getValueForSetting(setting));
}

void Control::setSettingValue(double value) {
    _baseParameter->setPatchParamValue(value);
    show(_baseParameter->getSettingForDisplayValue(value), value);
}

void Control::show(double setting, double value) {
    _setting = setting;
    if (_selector) {
        _selector->settingValue(util::toShortestString(value));
        return;
    }
    _valueLabel->setText(util::toFixedString(value, _baseParameter->step));
    refreshSavedValue();
}

void Control::refreshSavedValue() {
    if (_selector)
        return;
    const double saved = _baseParameter->savedPatchParamValue();
    DialArc::Reading reading{.setting = _setting, .colour = _deviceColour};
    // Compares the stored values exactly, not the rounded texts. When they agree, `savedSetting`
    // stays empty, which hides the label along with its old text.
    if (saved != SettingValue()) {
        reading.savedSetting = _baseParameter->getSettingForDisplayValue(saved);
        _savedValueLabel->setText(util::toFixedString(saved, _baseParameter->step));
    }
    _savedValueLabel->setVisible(reading.savedSetting.has_value());
    _arc->show(reading);
}

void Control::sendControlUpdateToAmpForCurrentPatchParamValue() {
    if (_selector)
        return;
    // A listener may bind the control anew.
    const ParameterPtr parameter = _baseParameter;
    report(parameter->getSettingForDisplayValue(SettingValue()));
    bubbleEvent(ControlChangeEvent::PATCH_PROPERTY_CHANGE_EVENT, parameter);
}

void Control::report(double setting) {
    bubbleEvent(ControlChangeEvent::CONTROL_CHANGE,
                {_controlId, _baseParameter, setting, _baseParameter->name});
}

void Control::onTouch(const Touch& touch) {
    // A touch that comes down while the slider is in use gets no hold, so its later moves are
    // ignored as well.
    if (touch.began() && !_slider->inUse)
        beginHold(touch);
    if (!_hold || touch.id != _hold->touchId)
        return;
    if (touch.moved())
        drag(touch);
    else if (touch.isOver())
        finishHold();
}

void Control::beginHold(const Touch& touch) {
    _slider->inUse = true;
    _slider->init(touch.position, _setting, *_baseParameter, _deviceColour);
    _hold = {.touchId = touch.id, .startSetting = _setting, .lastReportedValue = _slider->displayValue()};
    _longPressTimer.startOnce(_minTouchpadDisplayTime);
}

void Control::drag(const Touch& touch) {
    // Recorded even before the drag delay is over, since onLongPress() judges by it whether the
    // finger is still.
    _hold->lastStep = QLineF(touch.previousPosition, touch.position).length();
    if (touch.age() <= _minTouchTime)
        return;
    _slider->setDelta(-touch.travel());
    if (_slider->displayValue() != _hold->lastReportedValue)
        sendControlUpdateToAmpForSliderValue();
}

void Control::sendControlUpdateToAmpForSliderValue() {
    _hold->lastReportedValue = _slider->displayValue();
    _hold->reported = true;
    report(_slider->setting());
}

// From here on the value is the pad's to set: the finger moves nothing more, and the amp is told to forget
// the little that it may have heard, so that CANCEL leaves everything as it was before the touch.
void Control::onLongPress() {
    // With a start at 0.5, a slider at 0.52 still brings the pad and one at 0.53 doesn't. The
    // timer runs once for each hold, so a finger that fails here goes on dragging and gets no
    // second chance until it is lifted.
    if (_hold->lastStep > MAX_TOUCHPAD_DISPLAY_MOVEMENT ||
        std::abs(_slider->setting() - _hold->startSetting) >= MAX_TOUCHPAD_VALUE_CHANGE)
        return;
    const Hold hold = *_hold;
    dropHold();
    if (hold.reported)
        report(hold.startSetting);
    bubbleEvent(NumberPad::EVENT_DISPLAY_NUMBER_PAD, this);
}

// The amp has heard the drag, so the parameter follows it even when the touch was cut short.
void Control::finishHold() {
    // The copy outlives dropHold(), which frees the slider before listeners run; if one of them
    // hides the control, the nested call finds no hold and stores nothing twice.
    const std::optional<Hold> hold = _hold;
    dropHold();
    if (!hold || !hold->reported)
        return;
    setSettingValue(hold->lastReportedValue);
    bubbleEvent(ControlChangeEvent::PATCH_PROPERTY_CHANGE_EVENT, ParameterPtr(_baseParameter));
}

void Control::dropHold() {
    _longPressTimer.stop();
    // The exchange lets a second call do nothing, and only a control that had a hold releases the
    // slider, so another control's drag keeps it.
    if (std::exchange(_hold, {}) && _slider) {
        _slider->disposeTemporarily();
        _slider->inUse = false;
    }
}

void Control::interrupt() {
    dropHold();
    dispatchEvent(INTERRUPTED);
}

void Control::onVisibilityChanged() {
    if (isVisible())
        return;
    // Has to precede interrupt(), whose dropHold() would throw away a drag that was already
    // reported.
    finishHold();
    interrupt();
}

} // namespace tessary
