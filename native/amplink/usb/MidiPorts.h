// The machine's MIDI devices. Every call may block, and throws `std::exception` on failure.
#pragma once

#include "native/amplink/usb/MidiSystem.h"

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
    MidiPorts() : _system(MidiSystem::find()) {}

    std::vector<MidiDevice> devices();

    // What the amp sends goes into the inbox, from a thread of the MIDI system, until this object is
    // destroyed.
    void open(const QString& deviceName, std::shared_ptr<MidiInbox> inbox);
    bool isStillPluggedIn();
    void send(ByteSpan message) { _system->send(message); }

private:
    std::unique_ptr<MidiSystem> _system;
    MidiDevice _device;
};

} // namespace tessary
