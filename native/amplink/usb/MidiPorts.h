// The machine's MIDI ports, through RtMidi. Every call may block, and throws `std::exception` on failure.
#pragma once

#include "native/amplink/usb/MidiSystem.h"
#include "platform/Bytes.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace tessary {

// A device that can both be heard and be written to, with the first of its ports each way.
struct MidiDevice {
    QString name;
    QString inputPort;
    QString outputPort;

    bool operator==(const MidiDevice&) const = default;
};

// Leaves out the system's through ports.
std::vector<MidiDevice> midiDevicesAmong(const QStringList& inputPorts, const QStringList& outputPorts);

class MidiPorts {
public:
    MidiPorts();
    ~MidiPorts();

    std::vector<MidiDevice> devices();

    // `received` is called on a thread of the MIDI system, until this object is destroyed.
    void open(const QString& deviceName, std::function<void(Bytes)> received);
    bool isStillPluggedIn();
    void send(ByteSpan message);

private:
    MidiSystem _system;
    MidiDevice _device;
    std::function<void(Bytes)> _received;
    std::unique_ptr<RtMidiIn> _input;
    std::unique_ptr<RtMidiOut> _output;
};

} // namespace tessary
