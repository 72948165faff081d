// A preset as the account service knows it. The fields are named after their JSON keys.
#pragma once

#include "core/enums/PatchConflictStatus.h"
#include "core/objects/Patch.h"
#include "core/objects/PatchConflict.h"

#include <limits>

namespace tessary {

struct ParameterVM {
    static ParameterVM createFromParameter(const Parameter& parameter);
    static ParameterPtr convertToParameter(const ParameterVM& parameterVM, int deviceId);

    bool operator==(const ParameterVM&) const = default;

    int ParameterId = 0;
    // In the parameter's shown units.
    double Value = std::numeric_limits<double>::quiet_NaN();
};

struct DeviceVM {
    static DeviceVM createFromDevice(const Device& device);
    static DevicePtr convertToDevice(const DeviceVM& deviceVM);

    bool operator==(const DeviceVM&) const = default;

    int DeviceId = 0;
    int DeviceType = 0;
    bool IsOn = false;
    std::vector<ParameterVM> PatchParameterVMs;
};

struct PatchVM {
    // The service took the phone's preset.
    static constexpr QLatin1String ServerSaveErrorResultOk{"Ok"};
    // The service holds a newer version, which it sends in full.
    static constexpr QLatin1String ServerSaveErrorResultNewUpdate{"NewUpdate"};
    // Another phone changed the preset since this one last received it.
    static constexpr QLatin1String ServerSaveErrorResultUpdatedOnOtherDevice{"UpdatedOnOtherDevice"};
    static constexpr QLatin1String ServerSaveErrorResultInvalidData{"InvalidData"};
    static constexpr QLatin1String ServerSaveErrorResultNoResult{"NoResult"};

    static PatchVM createFromPatch(const Patch& patch);
    // The result holds ids and values only: it is fit to be stored in that row, not to be played.
    static PatchPtr convertToPatch(int id, const PatchVM& patchVM);

    int Number = 0;
    QString RowVersion = "";
    QString ServerSaveResult = "";
    QString DateCreated = "";
    QString DateModified = "";
    QString DeviceNameLastModified = "";
    int FamilyId = 1;
    QString Name = "";
    std::vector<DeviceVM> PatchDeviceVMs;
    tessary::PatchConflictStatus PatchConflictStatus = PatchConflictStatus::NONE;
};

// The unresolved conflict between a slot and the service's version of it.
PatchConflict GetPatchConflictFromPatchVM(const PatchVM& patchVM);

} // namespace tessary
