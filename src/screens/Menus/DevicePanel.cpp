/*
 * Connects the sections that a subclass registers, and one set of dials, to the devices of the
 * hub's active preset. The first display builds the contents and fills them; later ones just bring
 * the devices up to date. `_sections` holds null for a stage without a section, so a call for such
 * a stage passes without effect. The dials follow `_controlledStage`.
 */
#include "screens/Menus/DevicePanel.h"

#include "core/events/ControlChangeEvent.h"
#include "hub/Hub.h"
#include "screens/Menus/AmpAndFxMenuShared.h"
#include "screens/ThemeConstants.h"
#include "screens/UI/DeviceControls.h"
#include "screens/UI/NumberPad.h"

namespace tessary {

using namespace AmpAndFxMenuShared;

DevicePanel::DevicePanel(const TabPlace& place, const DevicePanelTools& tools, QString id,
                         const QString& caption, Colour highlightColour, int innerWidth)
    : MenuPanel(place, std::move(id), caption, highlightColour, innerWidth), _tools(tools) {}

void DevicePanel::catalogueLoaded() {
    for (DeviceSection* section : _sections) {
        if (section)
            section->refreshCF();
    }
    setSelectedDevices();
}

void DevicePanel::setSelectedDevice(const Stage& stage) {
    if (DeviceSection* section = _sections[stage.index])
        section->showDevice(activeDevice(stage).get());
    // Another device brings other parameters, so the dials are laid out afresh if they belong to
    // this stage.
    if (_controlledStage && stage == *_controlledStage)
        showDeviceControls(_controlledStage);
}

void DevicePanel::setSelectedDevices() {
    // What is skipped here is made up for by `willDisplayHandler`, which calls this method again.
    if (!menuContents().isVisible())
        return;
    for (const Stage& stage : stages)
        setSelectedDevice(stage);
}

void DevicePanel::refreshStateUI(const Stage& stage) {
    if (DeviceSection* section = _sections[stage.index])
        section->showState(activeDevice(stage).get());
}

bool DevicePanel::updateDeviceControlForParam(const Stage& stage, const Parameter& parameter) {
    const bool isBound = _deviceControls && _deviceControls->updateDeviceControlForParam(parameter);
    // Runs whether or not a dial is bound, because an effect's summary row draws parameter values
    // too.
    refreshStateUI(stage);
    return isBound;
}

DeviceControls& DevicePanel::addDeviceControls(DisplayObject& parent, const QRectF& area, Colour colour) {
    // Kept for `showDeviceControls`, which hands it over at each layout.
    _controlColour = colour;
    _deviceControls = parent.addChild<DeviceControls>(area, _tools.lvlSlider);
    _deviceControls->addEventListener(ControlChangeEvent::CONTROL_CHANGE, &hub(), &Hub::onControlChange);
    _deviceControls->addEventListener(ControlChangeEvent::PATCH_PROPERTY_CHANGE_EVENT, &hub(),
                                      &Hub::onPropertyChangedHandler);
    _deviceControls->addEventListener(NumberPad::EVENT_DISPLAY_NUMBER_PAD, this, [this](Control* dial) {
        _tools.numberPad.displayNumberPad(*dial, menuContents(), menuContents().boundingRect().center());
    });
    return *_deviceControls;
}

void DevicePanel::showDeviceControls(const Stage* stage) {
    // The pointer is kept and read again on later refreshes, so the stage must live as long as the
    // dials show it. `addDeviceControls` must have run before, since the dials are used unchecked.
    _controlledStage = stage;
    _deviceControls->layoutControlsForDevice(stage ? activeDevice(*stage).get() : nullptr, _controlColour,
                                             hub().tessarySettings());
}

DevicePtr DevicePanel::activeDevice(const Stage& stage) const {
    const PatchPtr patch = hub().activePatch();
    // An invalid preset counts as having no device, just like a missing one.
    return patch && patch->isValid() ? patch->device(stage) : nullptr;
}

double DevicePanel::sectionLeft() const {
    return scaledWhole(CONTAINER_PADDING);
}

double DevicePanel::titleSide() const {
    // The gap is taken off here, so that title and gap together come to 130 design pixels, or 100
    // when compact: 126 + 4 or 96 + 4.
    return scaledWhole((isCompact() ? COMPACT_TITLE_HEIGHT : DEVICE_ROW_1_TITLE_HEIGHT) - COL_PADDING);
}

// A tablet's stage has many pixels, but no more room.
bool DevicePanel::isCompact() const {
    // At a scale of 2 the limit is twice the constant; at a scale below 1 the constant itself
    // holds.
    return menuInnerPanelHeight() <= std::max<double>(COMPACT_LAYOUT_HEIGHT, scaled(COMPACT_LAYOUT_HEIGHT));
}

void DevicePanel::willDisplayHandler() {
    MenuPanel::willDisplayHandler();
    // The dials mark the contents as built, which is why `build` has to call `addDeviceControls`.
    // Without that, each display would build everything again.
    if (_deviceControls) {
        setSelectedDevices();
        return;
    }
    // Only the stripe on the left and the tab's column drag the open panel.
    menuContents().addChild<TouchArea>(
        menuContents().boundingRect().adjusted(MenuTab::TAB_STRIPE_WIDTH, 0, 0, 0));
    build();
    // The catalogue may have loaded before there were sections to fill, so they are filled now.
    catalogueLoaded();
}

void DevicePanel::abortAllSpinners() {
    for (DeviceSection* section : _sections) {
        if (section)
            section->abortSpinner();
    }
    if (_deviceControls)
        _deviceControls->abortAllSpinners();
}

} // namespace tessary
