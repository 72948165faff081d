/*
 * Translates device types to and from the service's numbers, copies devices, and carries values
 * over when a model is replaced. The numbering follows the order of `stages`, so reordering that
 * table changes both conversions.
 */
#include "core/objects/Device.h"

#include "core/objects/Stage.h"

#include <algorithm>

namespace tessary {

QString Device::convertServerDeviceType(int serverDeviceType) {
    if (serverDeviceType < 1 || serverDeviceType > std::ssize(stages))
        return "";
    // Type 1 is `stages[0]`; the check above keeps the index inside the table.
    return stages[serverDeviceType - 1].type;
}

int Device::convertDeviceTypeToServerEnum(const QString& deviceType) {
    const Stage* stage = findStage(deviceType);
    return stage ? static_cast<int>(stage->index) + 1 : 0;
}

DevicePtr Device::clone() const {
    auto copy = std::make_shared<Device>(*this);
    // The copied vector still points at the original's parameters. Without this loop, an edit to
    // the copy would change the original too.
    for (ParameterPtr& parameter : copy->DeviceParameters)
        parameter = parameter->clone();
    return copy;
}

int Device::getParameterMidiValue(const QString& parameterName) const {
    const auto found = std::ranges::find(DeviceParameters, parameterName, &Parameter::name);
    return found == DeviceParameters.end() ? 0 : (*found)->getMidiValueForCurrentPatchParamValue();
}

void Device::copyMatchingDeviceParameterValues(const Device* previousDevice) {
    if (!previousDevice)
        return;
    const std::vector<ParameterPtr>& previous = previousDevice->DeviceParameters;
    for (const ParameterPtr& parameter : DeviceParameters) {
        // The first match wins, and a match is not used up: two new parameters of the same kind
        // and range both take the value of the same old one.
        const auto match = std::ranges::find_if(previous, [&](const ParameterPtr& old) {
            return !parameter->isSelector() && parameter->hasKindAndRangeOf(*old);
        });
        // Current and saved values are passed on as a pair, while a default fills both.
        if (match == previous.end())
            parameter->setValueAndSavedValue(parameter->defaultParamValue, parameter->defaultParamValue);
        else
            parameter->setValueAndSavedValue((*match)->patchParamValue(), (*match)->savedPatchParamValue());
    }
    setPoweredOn(previousDevice->isPoweredOn());
}

} // namespace tessary
