// The app's side of the native amp link: its functions as methods, and its status events passed on.
#pragma once

#include "core/enums/DeviceType.h"
#include "core/objects/Amp.h"
#include "platform/runtime/ExtensionContext.h"
#include "services/amplink/BluetoothStatus.h"

namespace tessary {

class VarnokANE : public EventDispatcher {
public:
    static constexpr QLatin1String EXTENSION_ID{"net.orrindale.VarnokANE"};
    // Only the link's events of the level "VarnokEvent".
    static constexpr EventType<StatusEvent> STATUS{"status"};

    // Throws when the host has no such extension.
    VarnokANE();

    bool isSupported() const { return isPhone(_deviceType); }

    // Errors of the native side go to the caller.
    void initNative(const QString& configuration);
    BluetoothStatus getBluetoothStatus();
    // A description of the phone, not of the amp.
    QString getDeviceInfo();
    QString getConnectionState();
    void scanForAmps();
    // By name, but a Bluetooth amp on Android by its uid.
    void connectToAmp(const QString& nameOrUid);
    void disconnectFromAmp(const QString& name);
    void sendMsg(ByteSpan message, bool withResponse = true);

    // An error of the native side gives an empty answer.
    std::vector<Amp> getAmpList();
    // The message that the last "SysEx" event announced.
    Bytes getSysExPayload();
    QString getAudioOutNames(const QString& nameTemplate);

private:
    void onStatus(const StatusEvent& event);

    ExtensionContext& _context;
    DeviceType _deviceType = getDeviceType();
};

} // namespace tessary
