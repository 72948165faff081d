// The ALSA sequencer, through RtMidi.
#pragma once

#include "native/amplink/usb/MidiSystem.h"

#include <RtMidi.h>

namespace tessary {

class AlsaMidi final : public MidiSystem {
public:
    AlsaMidi();

    QStringList sources() override;
    QStringList destinations() override;
    void open(const QString& source, const QString& destination, std::shared_ptr<MidiInbox> inbox) override;
    void send(ByteSpan message) override;

private:
    // Outlives the input, whose thread fills it.
    std::shared_ptr<MidiInbox> _inbox;
    RtMidiIn _input;
    RtMidiOut _output;
};

} // namespace tessary
