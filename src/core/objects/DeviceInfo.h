// Who the connected amp is and which versions it runs, as its two replies tell.
#pragma once

#include "platform/Bytes.h"

#include <QString>

namespace tessary {

// One processor of the amp.
struct DeviceModuleInfo {
    int Type = 0;
    int HardwareVerMaj = 0;
    int HardwareVerMin = 0;
    int FirmwareVerMaj = 0;
    int FirmwareVerMin = 0;
};

struct DeviceInfo {
    static constexpr int SUBMODULE_TYPE_MCU = 1;
    static constexpr int SUBMODULE_TYPE_DSP = 33;

    // Each shows an alert when the reply is too short for its text; other missing bytes count as 0.
    void LoadFromByteArray(ByteSpan data);
    void ParseBluetoothVerFromByteArray(ByteSpan data);

    // The first of that type, or null.
    const DeviceModuleInfo* getSubmoduleByType(int type) const;

    QString FirmwareVersionString() const;
    QString DspVersionString() const;
    QString BluetoothVersionString() const;
    QString toString() const;

    int FamilyId = 0;
    int ModelId = 0;
    int DeviceId = 0;
    int Status = 0;
    QString SerialNumber;
    int HardwareVerMaj = 0;
    int HardwareVerMin = 0;
    int BootloaderVerMaj = 0;
    int BootloaderVerMin = 0;
    int NumberOfSubmodules = 0;
    std::vector<DeviceModuleInfo> Submodules;
    int NumberOfAdditionalDevices = 0;
    int FirmwareVerMaj = 0;
    int FirmwareVerMin = 0;
    int DspVerMaj = 0;
    int DspVerMin = 0;
    int BluetoothVerMaj = 0;
    int BluetoothVerMin = 0;
};

} // namespace tessary
