// Finds the MIDI system to use: ALSA or, where there is no sequencer, a JACK server that is already running.
#pragma once

#include <RtMidi.h>
#include <jack/types.h>

#include <atomic>

namespace tessary {

class MidiSystem {
public:
    // Throws when there is neither.
    MidiSystem();
    MidiSystem(const MidiSystem&) = delete;
    ~MidiSystem();

    RtMidi::Api api() const { return _jack ? RtMidi::UNIX_JACK : RtMidi::LINUX_ALSA; }
    // RtMidi doesn't notice a JACK server stopping, and crashes when its ports are then used or closed.
    bool hasStopped() const { return _stopped; }

private:
    jack_client_t* _jack = nullptr;
    std::atomic<bool> _stopped = false;
};

} // namespace tessary
