/*
 * Places a title row, a model selector and, on request, a background for dials below one another,
 * all for one stage. `refreshCF` makes the selector once the catalogue has models for the stage;
 * until then the other methods do without it. A choice in the selector goes to the hub, while the
 * device to show comes in through `showDevice` and `showState`.
 */
#include "screens/Menus/DeviceEditor.h"

#include "core/objects/Catalogue.h"
#include "hub/Hub.h"
#include "screens/Menus/DeviceTitleRow.h"
#include "screens/UI/CoverFlowStyledTextField.h"

namespace tessary {

using namespace AmpAndFxMenuShared;

DeviceEditor::DeviceEditor(Hub& hub, const Stage& stage, const QRectF& titleRow, double selectorHeight)
    : _hub(hub),
      _stage(stage),
      _titleRow(addChild<DeviceTitleRow>(hub, stage, QRectF({}, titleRow.size()))),
      _selectorArea(0, titleRow.height() + scaledWhole(COL_PADDING), titleRow.width(), selectorHeight) {
    // The children lie in the editor's own coordinates, so the row's place on the parent goes to
    // the editor itself.
    setPosition(titleRow.topLeft());
    setSize({titleRow.width(), _selectorArea.bottom()});
}

Quad& DeviceEditor::addDialArea(double areaHeight) {
    _dialArea = addChild<Quad>(QRectF(0, height() + scaledWhole(COL_PADDING), width(), areaHeight),
                               coloursOf(_stage).label);
    // A caller that stacks sections reads the bottom after this, so the height has to include the
    // new area.
    setHeight(_dialArea->bottom());
    return *_dialArea;
}

void DeviceEditor::refreshCF() {
    const Catalogue::Models& models = _hub.catalogue().models(_stage);
    // A repeated catalogue load keeps the selector that is already there.
    if (_selector || models.empty())
        return;
    _selector = CoverFlowStyledTextField::fromDeviceList(
        *this, models, 0, {.size = _selectorArea.size(), .colour = coloursOf(_stage).value});
    _selector->setPosition(_selectorArea.topLeft());
    _selector->addEventListener(CoverFlowStyledTextField::OPENING, this, [this] { onSelectorOpening(); });
    _selector->addEventListener(CoverFlowChangeEvent::COVER_FLOW_CHANGE, this,
                                &DeviceEditor::deviceCF_changeHandler);
    // The row may have drawn its state before the selector existed, and would then skip the fade
    // and leave the new part in its on colour.
    _titleRow->forgetState();
}

void DeviceEditor::deviceCF_changeHandler(const CoverFlowChangeData& choice) {
    _hub.selectActiveDeviceByName(_stage, choice.text);
}

void DeviceEditor::showDevice(const Device* device) {
    showState(device);
    if (!_selector)
        return;
    // An empty slot of a preset that can be edited takes a model; a slot not yet read from the amp takes
    // none.
    const PatchPtr patch = _hub.activePatch();
    _selector->setEnabled(patch && patch->isValid());
    // A model that the catalogue lacks leaves the index as it was; the text below still gets the
    // device's name.
    if (const auto position = device ? _hub.catalogue().positionOfId(_stage, device->id) : std::nullopt)
        _selector->setSelectedDataIndex(*position);
    _selector->label().setText(device ? device->name : QString());
}

void DeviceEditor::showState(const Device* device) {
    _titleRow->showState(device, _dialArea, _selector ? &_selector->labelBg() : nullptr);
}

void DeviceEditor::abortSpinner() {
    if (_selector)
        _selector->abortSpinner();
}

} // namespace tessary
