/*
 * Finds ALSA ports by name and carries messages through one RtMidi input and one output. Incoming
 * messages go from RtMidi's thread straight into the inbox, which wakes the app's thread.
 */
#include "native/amplink/usb/AlsaMidi.h"

#include <stdexcept>

namespace tessary {
namespace {

QStringList portNames(RtMidi& ports) {
    QStringList names;
    for (unsigned port = 0, count = ports.getPortCount(); port < count; ++port)
        names << QString::fromStdString(ports.getPortName(port));
    return names;
}

void openPort(RtMidi& ports, const QString& name) {
    // Looked up anew because port numbers shift as devices come and go. Of two ports with the same
    // name, the first is taken.
    const qsizetype port = portNames(ports).indexOf(name);
    if (port < 0)
        throw std::runtime_error("the port is gone");
    ports.openPort(port, "amp");
}

} // namespace

AlsaMidi::AlsaMidi() : _input(RtMidi::LINUX_ALSA, INPUT_CLIENT), _output(RtMidi::LINUX_ALSA, OUTPUT_CLIENT) {}

QStringList AlsaMidi::sources() {
    return portNames(_input);
}

QStringList AlsaMidi::destinations() {
    return portNames(_output);
}

void AlsaMidi::open(const QString& source, const QString& destination, std::shared_ptr<MidiInbox> inbox) {
    _inbox = std::move(inbox);
    // Timing and active sensing stay ignored by default.
    _input.ignoreTypes(/*midiSysex=*/false);
    // Set before the port opens, so that no message misses the inbox.
    _input.setCallback(
        [](double, Bytes* message, void* inbox) {
            static_cast<MidiInbox*>(inbox)->put(*message);
            static_cast<MidiInbox*>(inbox)->wake();
        },
        _inbox.get());
    openPort(_input, source);
    openPort(_output, destination);
}

void AlsaMidi::send(ByteSpan message) {
    _output.sendMessage(message.data(), message.size());
}

} // namespace tessary
