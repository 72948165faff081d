// Amps on Bluetooth LE: scans that end in time, and writes that keep their order and fit the link.
#pragma once

#include "native/amplink/Complaint.h"
#include "native/amplink/bluetooth/BluetoothRadio.h"
#include "platform/time/Timer.h"

namespace tessary {

class BluetoothTransport final : public AmpTransport, public Owner {
public:
    explicit BluetoothTransport(std::unique_ptr<BluetoothRadio> radio);

    void scan(Callback<std::vector<FoundAmp>> done) override;
    std::unique_ptr<AmpChannel> open(const FoundAmp& amp, const BluetoothProfile& profile) override;
    bool findsUsbAmps() const override { return false; }
    BluetoothState bluetoothState() override { return _radio->state(); }

private:
    void discovered(const FoundAmp& device);
    void scanFailed(const QString& reason);
    void finishScan();

    std::unique_ptr<BluetoothRadio> _radio;
    std::vector<Callback<std::vector<FoundAmp>>> _waiting;
    std::vector<FoundAmp> _found;
    Timer _scanTimer{this, &BluetoothTransport::finishScan};
    Complaint _complaint;
};

} // namespace tessary
