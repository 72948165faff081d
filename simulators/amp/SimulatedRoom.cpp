#include "simulators/amp/SimulatedRoom.h"

#include "platform/events/EventLoop.h"

#include <QCryptographicHash>

namespace tessary {
namespace {

class SimulatedChannel final : public AmpChannel {
public:
    explicit SimulatedChannel(SimulatedAmp* amp) {
        if (amp &&
            amp->accept({this, &SimulatedChannel::reportReceived}, {this, &SimulatedChannel::hungUp})) {
            _amp = amp;
            reportOpened();
        } else {
            reportClosed();
        }
    }

    void write(ByteSpan message, bool withResponse) override {
        if (_amp)
            _amp->receive(message, withResponse);
    }

private:
    void hungUp() {
        _amp = nullptr;
        reportClosed();
    }

    SimulatedAmp* _amp = nullptr;
};

QString addressOf(const SimulatedAmp& amp) {
    const QByteArray serialNumber = QByteArray::fromStdString(amp.identity.serialNumber);
    return QCryptographicHash::hash(serialNumber, QCryptographicHash::Sha1).first(6).toHex(':').toUpper();
}

// The boot loader only speaks USB, so every amp is taken to have a cable at hand.
FoundAmp advertisement(const SimulatedAmp& amp) {
    if (amp.isInBootLoader())
        return {"ZARN Boot Loader", "boot " + addressOf(amp), AmpBus::Usb};
    return {amp.identity.name, addressOf(amp), amp.identity.bus};
}

} // namespace

SimulatedAmp& SimulatedRoom::addAmp(AmpIdentity identity) {
    if (identity.serialNumber.empty())
        identity.serialNumber = "ZS" + std::to_string(5'000'001 + _amps.size());
    return _amps.emplace_back(std::move(identity));
}

void SimulatedRoom::scan(Callback<std::vector<FoundAmp>> done) {
    std::vector<FoundAmp> found;
    for (const SimulatedAmp& amp : _amps) {
        if (amp.isOn())
            found.push_back(advertisement(amp));
    }
    post(std::move(done).bind(found));
}

std::unique_ptr<AmpChannel> SimulatedRoom::open(const FoundAmp& found, const BluetoothProfile&) {
    const auto amp = std::ranges::find_if(
        _amps, [&](const SimulatedAmp& each) { return advertisement(each).uid == found.uid; });
    return std::make_unique<SimulatedChannel>(amp == _amps.end() ? nullptr : &*amp);
}

QStringList SimulatedRoom::outputNames() {
    QStringList names;
    for (const SimulatedAmp& amp : _amps) {
        if (amp.identity.usedForAudio && amp.isOn() && !amp.isInBootLoader())
            names << amp.identity.name;
    }
    return names + _otherOutputs;
}

std::vector<PairedDevice> SimulatedRoom::pairedDevices() {
    std::vector<PairedDevice> devices;
    for (const SimulatedAmp& amp : _amps) {
        if (amp.identity.usedForAudio && amp.identity.bus == AmpBus::BluetoothLe)
            devices.push_back({amp.identity.name, addressOf(amp)});
    }
    return devices;
}

} // namespace tessary
