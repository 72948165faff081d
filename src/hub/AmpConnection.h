// The connection to one amp: the attempt, the questions that follow it, its end, and the amps known from
// before.
#pragma once

#include "core/objects/Amp.h"
#include "core/objects/DeviceInfo.h"
#include "platform/events/Callback.h"
#include "services/database/DBQueryResult.h"

namespace tessary {

struct HubParts;

class AmpConnection : public Owner {
public:
    explicit AmpConnection(HubParts& hub) : _hub(hub) {}

    bool isConnectedToAmp() const { return _isConnectedToAmp; }
    const Amp* connectedAmp() const { return _connectedAmp ? &*_connectedAmp : nullptr; }
    const DeviceInfo* connectedAmpInfo() const { return _connectedAmpInfo ? &*_connectedAmpInfo : nullptr; }

    // The latest first, as they were last loaded.
    const std::vector<Amp>& knownAmps() const { return _knownAmps; }
    void loadKnownAmps();

    // Whether the phone uses a device of that name for audio.
    bool isConnectedToDevice(const QString& nameTemplate) const;
    // False when the amp is not one that the phone may control.
    bool connectAmp(const Amp& amp);
    void disconnectAmp();

    void ampConnected();
    void connectionFailed();
    void ampDisconnected();

    // Each reply leads to the next step, and the last to amp mode.
    void getDeviceInfo();
    void deviceInfoReceived(ByteSpan reply);
    void bluetoothVersionReceived(ByteSpan reply);

private:
    void getDeviceBluetoothVer();
    void ampDisconnectedWorker(bool fromConnectionFailure);
    void remember(Amp& amp);
    void saveKnownAmpHandler(const QueryResult<>& saved);
    void getKnownAmpsHandler(const QueryResult<std::vector<Amp>>& amps);
    void compareWithLastAmp(std::optional<QString>& last, const QString& present);

    HubParts& _hub;
    bool _isConnectedToAmp = false;
    // Copies, so that no later scan changes which amp they are.
    std::optional<Amp> _attemptedAmp;
    std::optional<Amp> _connectedAmp;
    std::optional<DeviceInfo> _connectedAmpInfo;
    std::vector<Amp> _knownAmps;
    // Of the amp that the slots were read from.
    std::optional<QString> _lastName;
    std::optional<QString> _lastSerialNumber;
};

} // namespace tessary
