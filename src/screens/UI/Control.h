// The control of one parameter: a dial that is dragged up and down, or a selector that spins through its
// values.
#pragma once

#include "platform/controls/Label.h"
#include "screens/UI/IControl.h"

namespace tessary {

class CoverFlowStyledTextField;
class DialArc;
class KestraneSlider;

// It bubbles the two events of `ControlChangeEvent`, and a dial that is held still asks for the number pad.
// Only the guitarist's own settings are written into the parameter; binding and showing write nothing, so
// that opening a panel changes no preset.
class Control final : public DisplayObject, public IControl {
public:
    // The control was hidden, disposed or bound to another parameter: whatever was editing it has to stop.
    static constexpr EventType<> INTERRUPTED{"interrupted"};
    static constexpr double HEIGHT_PER_WIDTH = 1.2;

    // The parameter decides the kind of control for good.
    Control(ParameterPtr parameter, KestraneSlider& slider, int controlWidth);

    const ParameterPtr& baseParameter() const override { return _baseParameter; }
    void initialise(const ControlBinding& binding) override;
    // Hides it until it is next bound. What a finger on it has dragged so far is dropped.
    void retire();

    // Shows the parameter's value, limited and rounded, and leaves the parameter as it is.
    void showValue();
    // In the parameter's unit; it is taken as it is.
    double SettingValue() const { return _baseParameter->patchParamValue(); }
    void setSettingValue(double value);
    void refreshSavedValue();

    // Reports the parameter's value as a complete change.
    void sendControlUpdateToAmpForCurrentPatchParamValue();

    // Null for a dial.
    CoverFlowStyledTextField* selector() const { return _selector; }

private:
    // How long a finger is down before it drags, and before it gets the number pad, unless the settings
    // differ.
    static constexpr Duration MIN_TOUCH_TIME_MS = 250ms;
    static constexpr Duration MIN_TOUCHPAD_DISPLAY_TIME_MS = 3000ms;

    struct Hold {
        int touchId;
        double startSetting;
        double lastReportedValue;
        double lastStep = 0;
        bool reported = false;
    };

    void buildDial();
    void show(double setting, double value);

    void onTouch(const Touch& touch);
    void beginHold(const Touch& touch);
    void drag(const Touch& touch);
    void onLongPress();
    void finishHold();
    void dropHold();
    void interrupt();
    void sendControlUpdateToAmpForSliderValue();
    void report(double setting);

    bool isSolid() const override { return !_selector; }
    void onVisibilityChanged() override;
    void onDisposed() override { interrupt(); }

    ParameterPtr _baseParameter;
    const int _controlId;
    DisplayPtr<KestraneSlider> _slider;
    double _setting = 0;
    Colour _deviceColour = BLACK;

    Duration _minTouchTime = MIN_TOUCH_TIME_MS;
    Duration _minTouchpadDisplayTime = MIN_TOUCHPAD_DISPLAY_TIME_MS;
    std::optional<Hold> _hold;
    Timer _longPressTimer{this, &Control::onLongPress};

    Label* _nameLabel;
    CoverFlowStyledTextField* _selector = nullptr;
    DialArc* _arc = nullptr;
    Label* _valueLabel = nullptr;
    Label* _unitLabel = nullptr;
    Label* _savedValueLabel = nullptr;
};

} // namespace tessary
