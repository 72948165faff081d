/*
 * Translates presets between the library's objects and the plain values exchanged with the account
 * service. Each level converts its own fields and leaves the rest to the level below: a preset to
 * its devices, a device to its parameters. What comes back has no names or ranges for its
 * parameters; PatchUpload has fitToCatalogue supply them before it stores the preset.
 */
#include "services/TessaryService/Models/PatchVM.h"

#include "core/util/DateTimeUtil.h"
#include "core/util/search.h"

#include <algorithm>

namespace tessary {

using DateTimeUtil::getDateFromUniversalDateTimeString;
using DateTimeUtil::getUniversalDateTimeString;

ParameterVM ParameterVM::createFromParameter(const Parameter& parameter) {
    return {parameter.id, parameter.patchParamValue()};
}

ParameterPtr ParameterVM::convertToParameter(const ParameterVM& parameterVM, int deviceId) {
    // Only the two ids are set in the definition, so its range and default mean nothing until
    // fitToCatalogue puts the model's definition in its place.
    return std::make_shared<Parameter>(
        ParameterDefinition{.id = parameterVM.ParameterId, .deviceId = deviceId}, parameterVM.Value);
}

DeviceVM DeviceVM::createFromDevice(const Device& device) {
    DeviceVM deviceVM{device.id, Device::convertDeviceTypeToServerEnum(device.type), device.isPoweredOn()};
    for (const ParameterPtr& parameter : device.DeviceParameters)
        deviceVM.PatchParameterVMs.push_back(ParameterVM::createFromParameter(*parameter));
    return deviceVM;
}

DevicePtr DeviceVM::convertToDevice(const DeviceVM& deviceVM) {
    auto device = std::make_shared<Device>();
    // The id has to be set before the loop below, which hands it to each parameter.
    device->id = deviceVM.DeviceId;
    device->type = Device::convertServerDeviceType(deviceVM.DeviceType);
    device->setPoweredOn(deviceVM.IsOn);
    for (const ParameterVM& parameterVM : deviceVM.PatchParameterVMs)
        device->DeviceParameters.push_back(ParameterVM::convertToParameter(parameterVM, device->id));
    return device;
}

PatchVM PatchVM::createFromPatch(const Patch& patch) {
    PatchVM patchVM{.Number = patch.number(),
                    .RowVersion = patch.rowVersion,
                    .DateCreated = getUniversalDateTimeString(patch.dateCreated),
                    .DateModified = getUniversalDateTimeString(patch.dateModified),
                    .DeviceNameLastModified = patch.modifiedUsing(),
                    .FamilyId = patch.familyId,
                    .Name = patch.name()};
    // Empty stages are left out, and the devices follow the order of the stages. PatchUpload
    // compares two such lists to see whether a preset has changed since it was sent, so the order
    // must stay the same from call to call.
    for (const Stage& stage : stages) {
        if (const DevicePtr& device = patch.device(stage))
            patchVM.PatchDeviceVMs.push_back(DeviceVM::createFromDevice(*device));
    }
    return patchVM;
}

PatchPtr PatchVM::convertToPatch(int id, const PatchVM& patchVM) {
    PerStage<DevicePtr> devices;
    for (const Stage& stage : stages) {
        // A device is found by its type, wherever it stands in the service's list. A stage without
        // a match stays null, for which fitToCatalogue later refuses the preset.
        const DeviceVM* first = findBy(
            patchVM.PatchDeviceVMs, Device::convertDeviceTypeToServerEnum(stage.type), &DeviceVM::DeviceType);
        if (first)
            devices[stage.index] = DeviceVM::convertToDevice(*first);
    }
    // The row id is the caller's, as the service knows a preset by its slot number. The preset
    // counts as uploaded because the service already has this version, so an edits upload does not
    // send it back.
    const PatchRecord record{.id = id,
                             .rowVersion = patchVM.RowVersion,
                             .dateCreated = getDateFromUniversalDateTimeString(patchVM.DateCreated),
                             .dateModified = getDateFromUniversalDateTimeString(patchVM.DateModified),
                             .isUploaded = true,
                             .familyId = patchVM.FamilyId};
    return std::make_shared<Patch>(record, PatchLabel{patchVM.Number, patchVM.Name, "", "", ""},
                                   patchVM.DeviceNameLastModified, std::move(devices));
}

PatchConflict GetPatchConflictFromPatchVM(const PatchVM& patchVM) {
    return {patchVM.Number, patchVM.Name, patchVM.DeviceNameLastModified,
            getDateFromUniversalDateTimeString(patchVM.DateModified)};
}

} // namespace tessary
