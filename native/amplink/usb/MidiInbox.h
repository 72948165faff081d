// Carries the amp's bytes from the MIDI system's thread to the app's. Under JACK that thread is the server's
// real-time one, on which every client of the graph waits, the guitarist's sound included; so the bytes go
// into a lock-free ring and the app's thread is woken through an eventfd, and nothing on the way in
// allocates, locks or blocks.
#pragma once

#include "platform/Bytes.h"

#include <jack/ringbuffer.h>

#include <atomic>

namespace tessary {

class MidiInbox {
public:
    // The amp's whole library in dumps (100 of 75 bytes) many times over, so that only an app's thread that
    // has stalled for long lets it fill.
    static constexpr std::size_t SIZE = 65536;

    // Throws `std::exception` when the system has no room for it.
    MidiInbox();
    MidiInbox(const MidiInbox&) = delete;
    MidiInbox& operator=(const MidiInbox&) = delete;
    ~MidiInbox();

    // For one thread of the MIDI system's at a time. The bytes go in whole or, when there is no room for
    // them, not at all; then nothing more goes in, so that nothing is lost unseen or overtaken.
    void put(ByteSpan bytes) noexcept;
    // Tells the app's thread that bytes wait.
    void wake() noexcept;

    // For the app's thread: readable when bytes wait.
    int wakeUpHandle() const { return _wakeUp; }
    struct Contents {
        Bytes bytes;
        // Bytes were turned away after these.
        bool overflowed = false;
    };
    Contents take();

private:
    jack_ringbuffer_t* _ring;
    int _wakeUp;
    std::atomic<bool> _overflowed = false;
};

} // namespace tessary
