// One model of one stage of the amp's chain, with its on/off state and its parameters.
#pragma once

#include "core/objects/Parameter.h"

#include <vector>

namespace tessary {

struct Device {
    static constexpr QLatin1String DEVICE_TYPE_PRE_AMP{"PRE_AMP"};
    static constexpr QLatin1String DEVICE_TYPE_POWER_AMP{"POWER_AMP"};
    static constexpr QLatin1String DEVICE_TYPE_CABINET{"CABINET"};
    static constexpr QLatin1String DEVICE_TYPE_PEDAL{"PEDAL"};
    static constexpr QLatin1String DEVICE_TYPE_MODULATION{"MODULATION"};
    static constexpr QLatin1String DEVICE_TYPE_DELAY{"DELAY"};
    static constexpr QLatin1String DEVICE_TYPE_REVERB{"REVERB"};
    static constexpr QLatin1String DEVICE_STATUS_ON{"ON"};
    static constexpr QLatin1String DEVICE_STATUS_OFF{"OFF"};

    // The account service numbers the types from 1; an unknown type is 0, an unknown number "".
    static QString convertServerDeviceType(int serverDeviceType);
    static int convertDeviceTypeToServerEnum(const QString& deviceType);

    // A copy with parameters of its own. A preset always holds a copy, never the catalogue's device.
    std::shared_ptr<Device> clone() const;

    bool isPoweredOn() const { return status == DEVICE_STATUS_ON; }
    void setPoweredOn(bool on) { status = on ? DEVICE_STATUS_ON : DEVICE_STATUS_OFF; }
    void togglePower() { setPoweredOn(!isPoweredOn()); }

    // 0 when no parameter has that name.
    int getParameterMidiValue(const QString& parameterName) const;

    // On a change of model: takes over the on/off state and the values of the same kind and range. The other
    // parameters, and all selectors, go to their defaults. Without a previous device nothing changes.
    void copyMatchingDeviceParameterValues(const Device* previousDevice);

    int id = 0;
    QString name;
    QString description;
    QString type;
    // Unset on the catalogue's devices.
    QString status;
    // The model's number within its type, from 1. The amp counts from 0.
    int deviceIndex = 0;
    // In the order of their `controlIndex`.
    std::vector<ParameterPtr> DeviceParameters;
};

using DevicePtr = std::shared_ptr<Device>;

} // namespace tessary
