/*
 * Pairs input and output port names into devices, opens one of them by name, and later tells
 * whether its input port is still listed. Opening scans the ports afresh instead of relying on an
 * earlier list, and remembers the pair it linked for the presence check.
 */
#include "native/amplink/usb/MidiPorts.h"

#include <algorithm>
#include <stdexcept>

namespace tessary {
namespace {

// Both systems name a port "device:port".
QString deviceOf(const QString& port) {
    return port.section(':', 0, 0);
}

} // namespace

std::vector<MidiDevice> midiDevicesAmong(const QStringList& inputPorts, const QStringList& outputPorts) {
    const auto isThrough = [](const QString& port) {
        return port.contains("Midi Through", Qt::CaseInsensitive);
    };
    std::vector<MidiDevice> devices;
    for (const QString& input : inputPorts) {
        const QString name = deviceOf(input);
        const auto output = std::ranges::find_if(
            outputPorts, [&](const QString& port) { return deviceOf(port) == name && !isThrough(port); });
        const bool listed = std::ranges::find(devices, name, &MidiDevice::name) != devices.end();
        // The first input of a device wins: inputs "Amp:1" and "Amp:2" with output "Amp:1" give
        // one entry, with "Amp:1" both ways. A device without an output is left out.
        if (output != outputPorts.end() && !isThrough(input) && !listed)
            devices.push_back({name, input, *output});
    }
    return devices;
}

std::vector<MidiDevice> MidiPorts::devices() {
    return midiDevicesAmong(_system->sources(), _system->destinations());
}

void MidiPorts::open(const QString& deviceName, std::shared_ptr<MidiInbox> inbox) {
    const std::vector<MidiDevice> present = devices();
    const auto device = std::ranges::find(present, deviceName, &MidiDevice::name);
    if (device == present.end())
        throw std::runtime_error("it is not plugged in");
    _device = *device;
    _system->open(_device.inputPort, _device.outputPort, std::move(inbox));
}

bool MidiPorts::isStillPluggedIn() {
    // A system that has stopped isn't asked for its ports.
    return !_system->hasStopped() && _system->sources().contains(_device.inputPort);
}

} // namespace tessary
