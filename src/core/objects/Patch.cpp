/*
 * Holds a preset's present state beside its saved state and works out from the two whether
 * anything has changed. No edit is recorded as such: isDirty compares the label, the models, their
 * status and the parameter values each time. The saved label and devices lie in Patch, the saved
 * values in the parameters themselves. The methods that replace the saved side as a whole announce
 * it with PATCH_VALUES_RESET_EVENT once they are done.
 */
#include "core/objects/Patch.h"

#include "core/util/search.h"

#include <algorithm>

namespace tessary {
namespace {

// An unset text is not the empty text.
bool differ(const QString& a, const QString& b) {
    // Qt holds a null QString equal to an empty one, so the null states are compared as well.
    return a != b || a.isNull() != b.isNull();
}

} // namespace

// The label is copied before it is moved. This relies on _label being declared before _savedLabel,
// as members are initialized in that order.
Patch::Patch(PatchRecord record, PatchLabel label, QString deviceNameLastModified,
             PerStage<DevicePtr> devices)
    : PatchRecord(std::move(record)),
      _label(label),
      _savedLabel(std::move(label)),
      _modifiedUsing(std::move(deviceNameLastModified)),
      _devices(std::move(devices)) {}

PatchPtr Patch::createEmptyPatch() {
    return std::make_shared<Patch>(PatchRecord{}, PatchLabel{});
}

PatchPtr Patch::clone() const {
    PerStage<DevicePtr> devices;
    std::ranges::transform(_devices, devices.begin(),
                           [](const DevicePtr& device) { return device ? device->clone() : nullptr; });
    // Only the PatchRecord part of this preset is passed on, row id included. The copy's saved
    // devices and its flags start at their defaults.
    auto copy = std::make_shared<Patch>(*this, _label, _modifiedUsing, std::move(devices));
    copy->_retained = _retained;
    return copy;
}

void Patch::setNumber(int number) {
    if (std::exchange(_label.number, number) != number)
        FirePropertyChangedEvent();
}

void Patch::setDevice(const Stage& stage, DevicePtr device) {
    _devices[stage.index] = std::move(device);
    FirePropertyChangedEvent();
}

void Patch::markDeviceSaved(const Stage& stage) {
    const DevicePtr& current = device(stage);
    // An empty stage is saved with id 0, which the comparisons read as no device.
    _savedDevices[stage.index] = current ? SavedDevice{current->id, current->status} : SavedDevice{};
}

bool Patch::isDirty() const {
    // A preset without a pre-amp, power amp or cabinet never counts as changed, whatever its label
    // says.
    return isValid() &&
           (labelIsDirty() || std::ranges::any_of(stages, std::bind_front(&Patch::deviceIsDirty, this)));
}

void Patch::ResetSavedDataFromCurrent() {
    _savedLabel = _label;
    for (const Stage& stage : stages) {
        markDeviceSaved(stage);
        for (const ParameterPtr& parameter : comparedParameters(stage))
            parameter->setSavedPatchParamValue(parameter->patchParamValue());
    }
    dispatchEvent(PATCH_VALUES_RESET_EVENT, this);
}

void Patch::rebaseEditsOn(const Patch& stored) {
    static_cast<PatchRecord&>(*this) = stored;
    _label = _savedLabel = stored._label;
    _modifiedUsing = stored._modifiedUsing;
    for (const Stage& stage : stages) {
        const DevicePtr& theirs = stored.device(stage);
        // Takes the stored preset's present devices, where takeSavedDataFrom takes the other's
        // saved ones.
        _savedDevices[stage.index] = theirs ? SavedDevice{theirs->id, theirs->status} : SavedDevice{};
        const DevicePtr& mine = device(stage);
        // Another model's parameters offer nothing to measure against, and the differing id
        // already marks the stage as changed.
        if (!mine || !theirs || mine->id != theirs->id)
            continue;
        for (const ParameterPtr& parameter : mine->DeviceParameters) {
            if (const ParameterPtr* same = findBy(theirs->DeviceParameters, parameter->id, &Parameter::id)) {
                // With 5 stored and 7 dialled in, the value stays 7 and counts as a change from 5.
                parameter->setSavedPatchParamValue((*same)->savedPatchParamValue());
                parameter->patchParamId = (*same)->patchParamId;
            }
        }
    }
    editsPredateStoredVersion = true;
    dispatchEvent(PATCH_VALUES_RESET_EVENT, this);
}

void Patch::takeSavedDataFrom(const Patch& other) {
    _savedLabel = other._savedLabel;
    _savedDevices = other._savedDevices;
    for (const Stage& stage : stages) {
        const DevicePtr& mine = device(stage);
        const DevicePtr& theirs = other.device(stage);
        if (!mine || !theirs || mine->id != theirs->id)
            continue;
        for (const ParameterPtr& parameter : mine->DeviceParameters) {
            if (const ParameterPtr* same = findBy(theirs->DeviceParameters, parameter->id, &Parameter::id))
                parameter->setSavedPatchParamValue((*same)->savedPatchParamValue());
        }
    }
    dispatchEvent(PATCH_VALUES_RESET_EVENT, this);
}

void Patch::FirePropertyChangedEvent() {
    // A change made while the flag is set is not announced later.
    if (!preventPropertyChangeFiring)
        dispatchEvent(PATCH_PROPERTY_CHANGE_EVENT, this);
}

void Patch::storeSavedParamValues(const Parameter& param) {
    // Clones share _retained, so what is stored here reaches them too.
    if (!blockSavedParamValueUpdates)
        _retained->store(param);
}

void Patch::setText(QString& field, const QString& text) {
    if (differ(std::exchange(field, text), text))
        FirePropertyChangedEvent();
}

bool Patch::hasItsSavedModels() const {
    return std::ranges::all_of(stages, [this](const Stage& stage) {
        const DevicePtr& current = device(stage);
        // An empty stage matches if it was saved empty. The on/off status plays no part here.
        return (current ? current->id : 0) == _savedDevices[stage.index].id;
    });
}

bool Patch::labelIsDirty() const {
    return _label.number != _savedLabel.number || differ(_label.name, _savedLabel.name) ||
           differ(_label.description, _savedLabel.description) || differ(_label.artist, _savedLabel.artist) ||
           differ(_label.track, _savedLabel.track);
}

bool Patch::deviceIsDirty(const Stage& stage) const {
    const DevicePtr& current = device(stage);
    const SavedDevice& saved = _savedDevices[stage.index];
    if (!current)
        return saved.id != 0;
    return current->id != saved.id || current->status != saved.status ||
           std::ranges::any_of(comparedParameters(stage), [](const ParameterPtr& parameter) {
               return parameter->patchParamValue() != parameter->savedPatchParamValue();
           });
}

// A cabinet's parameters never reach the amp, so they don't count as changes.
std::span<const ParameterPtr> Patch::comparedParameters(const Stage& stage) const {
    // The cabinet's model and status are still compared by deviceIsDirty. The span looks into the
    // device's own list, so it is valid only while that list stays unchanged.
    if (stage == CABINET_STAGE || !device(stage))
        return {};
    return device(stage)->DeviceParameters;
}

} // namespace tessary
