// The base of the AMP and FX panels, which edit the devices of the active preset. Its contents are built when
// its tab is first touched, and brought up to date each time that happens.
#pragma once

#include "core/objects/Stage.h"
#include "screens/Menus/MenuPanel.h"

namespace tessary {

class DeviceControls;
class Hub;
class KestraneSlider;
class NumberPad;

// What the root lends to both panels.
struct DevicePanelTools {
    Hub& hub;
    KestraneSlider& lvlSlider;
    NumberPad& numberPad;
};

// One stage's place on a panel. The device is null while the active preset has none.
class DeviceSection {
public:
    virtual ~DeviceSection() = default;

    // Builds the model selector from the catalogue.
    virtual void refreshCF() = 0;
    virtual void showDevice(const Device* device) = 0;
    // Only what can change while the model stays the same.
    virtual void showState(const Device* device) = 0;
    virtual void abortSpinner() = 0;
};

class DevicePanel : public MenuPanel {
public:
    void catalogueLoaded();
    void setSelectedDevice(const Stage& stage);
    // Those of all its stages, unless the panel is out of sight.
    void setSelectedDevices();
    void refreshStateUI(const Stage& stage);
    // False when no control is bound to the parameter.
    bool updateDeviceControlForParam(const Stage& stage, const Parameter& parameter);

protected:
    DevicePanel(const TabPlace& place, const DevicePanelTools& tools, QString id, const QString& caption,
                Colour highlightColour, int innerWidth);

    // Registers the sections, and calls `addDeviceControls`.
    virtual void build() = 0;
    void addSection(const Stage& stage, DeviceSection& section) { _sections[stage.index] = &section; }
    DeviceControls& addDeviceControls(DisplayObject& parent, const QRectF& area, Colour colour);
    // From now on the dials are those of this stage's device; with none they are hidden.
    void showDeviceControls(const Stage* stage);
    void abortAllSpinners() override;

    Hub& hub() const { return _tools.hub; }
    DevicePtr activeDevice(const Stage& stage) const;
    // Where the sections lie, clear of the panel's sides
    double sectionLeft() const;
    double sectionWidth() const { return menuInnerPanelWidth() - 2 * sectionLeft(); }
    // The height of a device's icon square and caption bar; less on a short stage.
    double titleSide() const;
    bool isCompact() const;

private:
    void willDisplayHandler() override;

    DevicePanelTools _tools;
    PerStage<DeviceSection*> _sections{};
    DeviceControls* _deviceControls = nullptr;
    Colour _controlColour = BLACK;
    const Stage* _controlledStage = nullptr;
};

} // namespace tessary
