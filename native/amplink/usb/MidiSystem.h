// The machine's MIDI system: the ALSA sequencer or, where there is none, a JACK server that is already
// running. Every call may block, and throws `std::exception` on failure.
#pragma once

#include "native/amplink/usb/MidiInbox.h"

#include <QStringList>

#include <memory>

namespace tessary {

// The app's own ports, each way under a name of its own, or the app would find itself as a device with ports
// both ways.
inline constexpr auto INPUT_CLIENT = "Tessary In";
inline constexpr auto OUTPUT_CLIENT = "Tessary Out";

class MidiSystem {
public:
    // Throws when there is neither.
    static std::unique_ptr<MidiSystem> find();

    virtual ~MidiSystem() = default;

    // Whole port names, "device:port": the ports that the app can hear, and those that it can write to.
    virtual QStringList sources() = 0;
    virtual QStringList destinations() = 0;

    // Links the app to one port each way, once. What the amp sends goes into the inbox, from a thread of the
    // MIDI system's, until this object is destroyed.
    virtual void open(const QString& source, const QString& destination,
                      std::shared_ptr<MidiInbox> inbox) = 0;
    // Does nothing once the system has stopped.
    virtual void send(ByteSpan message) = 0;
    // Only a JACK server can stop under the app.
    virtual bool hasStopped() const { return false; }
};

} // namespace tessary
