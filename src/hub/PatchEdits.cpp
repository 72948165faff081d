/*
 * Applies the user's edits to the editable preset, then updates the screen and sends the amp the
 * matching control changes. With no editable preset an edit does nothing. A change of model swaps
 * the device in the preset first, then sends the model's position and after it the parameter
 * values, and shows the new model last. Effects take a longer way, because their values are stored
 * and matched again per preset.
 */
#include "hub/PatchEdits.h"

#include "hub/HubParts.h"

#include <QScopedValueRollback>

namespace tessary {

void PatchEdits::onControlChange(const ControlChangeData& change) {
    const Parameter& parameter = *change.parameter;
    // A main dial that the amp has moved must not answer it.
    const bool isEcho = _hub.midiIn.handlingInput() && parameter.deviceType == PRE_AMP_STAGE.type;
    if (!_hub.presets.editablePatch() || isEcho)
        return;
    // The amp is sent the value that the dial shows, so that it plays what the screen shows.
    const double shown = parameter.getValueForSetting(change.setting);
    _hub.midiOut.sendControlChange(
        parameter.midiCode, parameter.getMidiValueForSetting(parameter.getSettingForDisplayValue(shown)));
}

void PatchEdits::onPropertyChangedHandler() {
    if (const PatchPtr patch = _hub.presets.editablePatch())
        patch->FirePropertyChangedEvent();
}

void PatchEdits::togglePower(const Stage& stage) {
    const PatchPtr patch = _hub.presets.editablePatch();
    // A missing preset and an empty stage both end up as a null device, so one check covers them.
    const DevicePtr device = patch ? patch->device(stage) : nullptr;
    if (!device)
        return;
    device->togglePower();
    // Either branch announces the update once, as updateUIForNewActiveDevice does so itself.
    if (stage.isEffect())
        announceDeviceUpdate();
    else
        updateUIForNewActiveDevice(stage);
    _hub.screen.refreshStateUI(stage);
    // Read after the toggle, so the amp gets the new state, 1 for on and 0 for off. Only the
    // cabinet asks for a response.
    _hub.midiOut.sendControlChange(stage.powerCc, device->isPoweredOn(), stage == CABINET_STAGE);
}

void PatchEdits::selectActiveDeviceByName(const Stage& stage, const QString& name) {
    const PatchPtr patch = _hub.presets.editablePatch();
    // A selector that closes on the model that it opened on changes nothing, edits included.
    if (!patch || (patch->device(stage) && patch->device(stage)->name == name))
        return;
    // The position serves twice: it finds the model in the catalogue and is the value sent on the
    // stage's modelCc. An unknown name leaves preset and amp as they were.
    const std::optional<int> position = _hub.storage.catalogue().positionOfName(stage, name);
    if (!position)
        return;
    if (stage.isEffect())
        changeEffect(*patch, stage, *position);
    else
        updateForNewActiveDevice(*patch, stage, *position);
    showNewModel(stage);
}

DevicePtr PatchEdits::swapModel(Patch& patch, const Stage& stage, const Device& model) {
    DevicePtr previous = patch.device(stage);
    // The preset gets its own clone, so later edits don't reach the catalogue's model.
    const DevicePtr device = model.clone();
    device->copyMatchingDeviceParameterValues(previous.get());
    patch.setDevice(stage, device);
    return previous;
}

void PatchEdits::sendNonMatchingDeviceValues(const Device& currentDevice, const Device* previousDevice) {
    if (!previousDevice || !_hub.presets.inLibraryMode())
        return;
    const std::vector<ParameterPtr>& current = currentDevice.DeviceParameters;
    const std::vector<ParameterPtr>& previous = previousDevice->DeviceParameters;
    // Parameters are compared by place, up to the end of the shorter list: with three current and
    // two previous ones, only places 0 and 1 are looked at.
    for (std::size_t i = 0; i < std::min(current.size(), previous.size()); ++i) {
        if (current[i]->type != previous[i]->type)
            _hub.midiOut.sendParameter(*current[i]);
    }
}

void PatchEdits::showNewModel(const Stage& stage) {
    const PatchPtr patch = _hub.presets.editablePatch();
    if (!patch)
        return;
    if (stage == PRE_AMP_STAGE)
        _hub.screen.layoutMainDials(patch->preAmp());
    updateUIForNewActiveDevice(stage);
}

void PatchEdits::updateUIForNewActiveDevice(const Stage& stage) {
    _hub.screen.setSelectedDevice(stage);
    announceDeviceUpdate();
}

void PatchEdits::updateForNewActiveDevice(Patch& patch, const Stage& stage, int position) {
    const DevicePtr previous = swapModel(patch, stage, *_hub.storage.catalogue().modelAt(stage, position));
    // The model goes out before its values, which are meant for the new model.
    _hub.midiOut.sendControlChange(stage.modelCc, position);
    sendNonMatchingDeviceValues(*patch.device(stage), previous.get());
}

void PatchEdits::changeEffect(Patch& patch, const Stage& stage, int position) {
    // Values that were never edited are retained too, and win over what other presets have reported here.
    if (const DevicePtr previous = patch.device(stage)) {
        for (const ParameterPtr& parameter : previous->DeviceParameters)
            patch.storeSavedParamValues(*parameter);
    }
    // Set only once the old effect's values are stored, and held through the swap and the loop
    // below. The rollback restores the flag on leaving.
    const QScopedValueRollback block(patch.blockSavedParamValueUpdates, true);

    // Read before anything is sent, because a send that finds the amp gone ends amp mode; the loop
    // keeps to the mode in which the change began.
    const bool inLibraryMode = _hub.presets.inLibraryMode();
    updateForNewActiveDevice(patch, stage, position);
    for (const ParameterPtr& parameter : patch.device(stage)->DeviceParameters) {
        if (inLibraryMode) {
            // Matching comes first, since sendParameter sends the parameter's current value.
            patch.matchSavedParamValues(*parameter);
            _hub.midiOut.sendParameter(*parameter, true);
        } else {
            // Outside library mode no values are sent from here; the current value becomes the
            // saved one.
            parameter->setSavedPatchParamValue(parameter->patchParamValue());
        }
    }
}

void PatchEdits::announceDeviceUpdate() {
    _hub.events.dispatchEvent(EVENT_PATCH_MAIN_DEVICE_UPDATED, _hub.presets.activePatch().get());
}

} // namespace tessary
