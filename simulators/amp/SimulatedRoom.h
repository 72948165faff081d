// The simulated amps within reach of the phone: the transport to them, and the audio routes they give it.
#pragma once

#include "native/AudioRoutes.h"
#include "simulators/amp/SimulatedAmp.h"

#include <list>

namespace tessary {

// Scans, connections and replies take no time, but arrive later like real ones.
class SimulatedRoom final : public AmpTransport, public AudioRoutes {
public:
    // The amp is on, and lasts as long as the room.
    SimulatedAmp& addAmp(AmpIdentity identity = {});
    // An output that is always there, after those of the amps.
    void addAudioOutput(const QString& name) { _otherOutputs << name; }

    void scan(Callback<std::vector<FoundAmp>> done) override;
    std::unique_ptr<AmpChannel> open(const FoundAmp& found, const BluetoothProfile&) override;
    BluetoothState bluetoothState() override { return BluetoothState::PoweredOn; }

    QStringList outputNames() override;
    std::vector<PairedDevice> pairedDevices() override;

private:
    std::list<SimulatedAmp> _amps;
    QStringList _otherOutputs{"Speaker"};
};

} // namespace tessary
