// The connection to one amp: the attempt, the questions that follow it, its end, and the amps known from
// before.
#pragma once

#include "core/objects/Amp.h"
#include "core/objects/DeviceInfo.h"
#include "platform/events/Callback.h"
#include "platform/time/Timer.h"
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

    // Each reply leads to the next step, and the last to amp mode. A request may be lost, the first above all
    // while a link is still coming up, so each goes out again until it is answered; only the first answer to
    // the step that waits for one counts.
    void getDeviceInfo();
    void deviceInfoReceived(ByteSpan reply);
    void bluetoothVersionReceived(ByteSpan reply);

private:
    enum class Greeting { NONE, DEVICE_INFO, BLUETOOTH_VERSION };

    void getDeviceBluetoothVer();
    void ask(Greeting step);
    void askAgain();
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
    Greeting _awaited = Greeting::NONE;
    Timer _greetingTimer{this, &AmpConnection::askAgain};
};

} // namespace tessary
