#include "native/amplink/usb/MidiInbox.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <stdexcept>

namespace tessary {

MidiInbox::MidiInbox()
    : _ring(jack_ringbuffer_create(SIZE)), _wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (!_ring || _wakeUp < 0) {
        if (_ring)
            jack_ringbuffer_free(_ring);
        if (_wakeUp >= 0)
            close(_wakeUp);
        throw std::runtime_error("there is no room for its messages");
    }
}

MidiInbox::~MidiInbox() {
    jack_ringbuffer_free(_ring);
    close(_wakeUp);
}

void MidiInbox::put(ByteSpan bytes) noexcept {
    if (_overflowed)
        return;
    if (jack_ringbuffer_write_space(_ring) < bytes.size()) {
        _overflowed = true;
        return;
    }
    jack_ringbuffer_write(_ring, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void MidiInbox::wake() noexcept {
    // The counter can't come near its limit, so the write never fails or waits.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(_wakeUp, &one, sizeof one);
}

MidiInbox::Contents MidiInbox::take() {
    // Cleared first, so that bytes put after this wake the app's thread again.
    std::uint64_t wakeUps = 0;
    [[maybe_unused]] const ssize_t cleared = read(_wakeUp, &wakeUps, sizeof wakeUps);
    // Read before the bytes: once it is set, all that went in before it is there to be taken.
    const bool overflowed = _overflowed;
    Bytes bytes(jack_ringbuffer_read_space(_ring));
    jack_ringbuffer_read(_ring, reinterpret_cast<char*>(bytes.data()), bytes.size());
    return {std::move(bytes), overflowed};
}

} // namespace tessary
