// Amps on a USB cable: every MIDI device with ports both ways, under its own name.
#pragma once

#include "native/amplink/AmpTransport.h"
#include "native/amplink/Complaint.h"
#include "platform/events/Worker.h"

namespace tessary {

// The MIDI system is first touched by a scan, and only ever on the worker's thread.
class UsbTransport final : public AmpTransport {
public:
    void scan(Callback<std::vector<FoundAmp>> done) override;
    std::unique_ptr<AmpChannel> open(const FoundAmp& amp, const BluetoothProfile&) override;

private:
    // Belongs to the worker's thread.
    Complaint _complaint;
    Worker _worker;
};

} // namespace tessary
