#include "native/amplink/usb/MidiPorts.h"

#include <algorithm>
#include <stdexcept>

namespace tessary {
namespace {

// Two names, or the app would find itself as a device with ports both ways.
constexpr auto INPUT_CLIENT = "Tessary In";
constexpr auto OUTPUT_CLIENT = "Tessary Out";

QStringList portNames(RtMidi& ports) {
    QStringList names;
    for (unsigned port = 0, count = ports.getPortCount(); port < count; ++port)
        names << QString::fromStdString(ports.getPortName(port));
    return names;
}

void openPort(RtMidi& ports, const QString& name) {
    const qsizetype port = portNames(ports).indexOf(name);
    if (port < 0)
        throw std::runtime_error("the port is gone");
    ports.openPort(port, "amp");
}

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
        if (output != outputPorts.end() && !isThrough(input) && !listed)
            devices.push_back({name, input, *output});
    }
    return devices;
}

MidiPorts::MidiPorts()
    : _input(std::make_unique<RtMidiIn>(_system.api(), INPUT_CLIENT)),
      _output(std::make_unique<RtMidiOut>(_system.api(), OUTPUT_CLIENT)) {}

MidiPorts::~MidiPorts() {
    if (_system.hasStopped()) {
        // They can never be destroyed, so they are put aside for good.
        static auto& abandoned = *new std::vector<RtMidi*>;
        abandoned.insert(abandoned.end(), {_input.release(), _output.release()});
    }
}

std::vector<MidiDevice> MidiPorts::devices() {
    return midiDevicesAmong(portNames(*_input), portNames(*_output));
}

void MidiPorts::open(const QString& deviceName, std::function<void(Bytes)> received) {
    const std::vector<MidiDevice> present = devices();
    const auto device = std::ranges::find(present, deviceName, &MidiDevice::name);
    if (device == present.end())
        throw std::runtime_error("it is not plugged in");

    _device = *device;
    _received = std::move(received);
    _input->ignoreTypes(/*midiSysex=*/false);
    _input->setCallback(
        [](double, Bytes* message, void* self) { static_cast<MidiPorts*>(self)->_received(*message); }, this);
    openPort(*_input, _device.inputPort);
    openPort(*_output, _device.outputPort);
}

bool MidiPorts::isStillPluggedIn() {
    return !_system.hasStopped() && portNames(*_input).contains(_device.inputPort);
}

void MidiPorts::send(ByteSpan message) {
    if (!_system.hasStopped())
        _output->sendMessage(message.data(), message.size());
}

} // namespace tessary
