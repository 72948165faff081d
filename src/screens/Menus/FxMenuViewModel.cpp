/*
 * Keeps two displays of one effect in step: a summary row with small dials, and an edit view with
 * a close button and a model selector. The panel attaches both containers and acts on the two tap
 * callbacks. `showDevice` sets the name and model and then goes through `showState`, which fades
 * the colours and redraws the small dials, so a changed parameter needs `showState` alone.
 */
#include "screens/Menus/FxMenuViewModel.h"

#include "screens/Menus/DeviceEditor.h"
#include "screens/Menus/DeviceTitleRow.h"
#include "screens/ThemeConstants.h"
#include "screens/UI/CloseButton.h"
#include "screens/UI/ControlMini.h"

namespace tessary {
namespace {

using namespace AmpAndFxMenuShared;

// Design pixels
constexpr double CLOSE_BUTTON_GAP = 16;
constexpr double LARGEST_MINI_DIAL = 76;

} // namespace

FxMenuViewModel::FxMenuViewModel(Hub& hub, const Stage& effect, const QRectF& titleRow)
    : stage(effect), _displayPanelContainer(own<DisplayObject>()), _editPanelContainer(own<DisplayObject>()) {
    prepareDisplayUIObjects(hub, titleRow);
    prepareEditUIObjectsPedal(hub, titleRow);
}

void FxMenuViewModel::prepareDisplayUIObjects(Hub& hub, const QRectF& titleRow) {
    _titleRow = _displayPanelContainer->addChild<DeviceTitleRow>(hub, stage, titleRow);
    _displayTypeValue = _titleRow->addSecondLine(DEVICE_NAME_VALUE_LABEL);

    QRectF area(titleRow.x(), titleRow.bottom() + scaledWhole(COL_PADDING), titleRow.width(),
                scaledWhole(DEVICE_ROW_2_CONTROLS_HEIGHT - COL_PADDING));
    _bgValuesContainer = _displayPanelContainer->addChild<Quad>(area, FX_COLOURS.value);
    const double pitch = area.width() / static_cast<double>(_miniDials.size());
    double middle = pitch / 2;
    for (ControlMini*& dial : _miniDials) {
        // At a scale of 1, a pitch of 120 gives a size of 60, while a pitch of 200 would give 100
        // and is held to 76.
        dial = _bgValuesContainer->addChild<ControlMini>(
            std::floor(std::min(pitch / 2, scaled(LARGEST_MINI_DIAL))));
        // Grows the area for a dial taller than it, so that the dial, which stands on the lower
        // edge, doesn't stick out at the top.
        area.setHeight(std::max(area.height(), dial->totalHeight()));
        dial->moveTo(std::round(middle - dial->width() / 2), area.height() - dial->totalHeight());
        middle += pitch;
    }
    // The background was made before the dials were measured, so it takes its final height here.
    // The container's height follows, as the panel centres the row by it.
    _bgValuesContainer->setHeight(area.height());
    _displayPanelContainer->setHeight(area.bottom());

    // The power button lies within the row, so a touch that ends on it arrives here too. Without
    // the check, switching an effect on or off would also open its edit view.
    _displayPanelContainer->addEventListener(TOUCH, this, [this](const Touch& touch) {
        if (touch.ended() && !_titleRow->onOffButton().isAncestorOf(touch.target))
            onRowTapped();
    });
}

void FxMenuViewModel::prepareEditUIObjectsPedal(Hub& hub, const QRectF& titleRow) {
    // The panel sets `onCloseTapped` after this constructor has run, so the button gets a lambda
    // that looks it up at the time of the tap.
    PictureButton* closeButton = getCloseButton(*_editPanelContainer, {this, [this] { onCloseTapped(); }});
    closeButton->moveTo(titleRow.right() - closeButton->width(), scaledWhole(PADDING_Y));
    // The close button must be in place first, as the editor hangs below it: a bottom of 90 and a
    // gap of 16 put the editor at 106.
    const double top = std::round(closeButton->bottom() + scaled(CLOSE_BUTTON_GAP));
    _editor = _editPanelContainer->addChild<DeviceEditor>(
        hub, stage, titleRow.translated(0, top), scaledWhole(DEVICE_ROW_2_SELECTOR_HEIGHT - COL_PADDING));
    // Hidden from the start, so that the rows are seen first; the panel shows the view when it
    // fades in.
    _editPanelContainer->setVisible(false);
}

void FxMenuViewModel::refreshCF() {
    _editor->refreshCF();
}

void FxMenuViewModel::showDevice(const Device* device) {
    _displayTypeValue->setText(device ? device->name : QString());
    _editor->showDevice(device);
    // The editor has already drawn its state, so its title row finds nothing new to fade; the
    // summary row and the small dials are still to be done.
    showState(device);
}

void FxMenuViewModel::showState(const Device* device) {
    _titleRow->showState(device, nullptr, _bgValuesContainer);
    _editor->showState(device);
    redrawFxMiniDials(device);
}

void FxMenuViewModel::redrawFxMiniDials(const Device* device) {
    for (std::size_t i = 0; i < _miniDials.size(); ++i) {
        // A device with two parameters shows the first two dials and hides the others; parameters
        // beyond the last dial are left out. A null device hides them all, and is tested first
        // because the count is read through it.
        const bool isUsed = device && i < device->DeviceParameters.size();
        _miniDials.at(i)->setVisible(isUsed);
        if (!isUsed)
            continue;
        const Parameter& parameter = *device->DeviceParameters[i];
        _miniDials.at(i)->setControlMini(parameter.getSettingForDisplayValue(parameter.patchParamValue()),
                                         parameter.getDisplayValue(), parameter.name, device->isPoweredOn());
    }
}

void FxMenuViewModel::abortSpinner() {
    _editor->abortSpinner();
}

} // namespace tessary
