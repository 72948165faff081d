/*
 * Moves MIDI between the app and a running JACK server through three clients: one lists and links
 * ports, one hears the amp and one speaks to it. `send` puts messages into a ring on the app's
 * thread, and `speak` empties it into the output port period by period. In the other direction
 * `hear` passes each period's events to the inbox.
 */
#include "native/amplink/usb/JackMidi.h"

#include <jack/midiport.h>

#include <cstring>
#include <stdexcept>

namespace tessary {
namespace {

// At the pace of a MIDI cable this never fills, unless the server has stalled for seconds.
constexpr std::size_t OUTBOX_SIZE = 16384;

using Length = std::uint32_t;

} // namespace

JackMidi::Speaking::Speaking() : outbox(jack_ringbuffer_create(OUTBOX_SIZE)) {
    if (!outbox)
        throw std::runtime_error("there is no room for the app's messages");
}

JackMidi::JackMidi() : _lister("Tessary") {
    _lister.start();
}

QStringList JackMidi::sources() {
    // JACK names directions from the port's own side: a port that puts out data is a source to the
    // app.
    return ports(JackPortIsOutput);
}

QStringList JackMidi::destinations() {
    return ports(JackPortIsInput);
}

// For each client the port comes first, then the start. Linking comes last, because JACK connects
// only ports whose clients are active. Opening again replaces the earlier clients.
void JackMidi::open(const QString& source, const QString& destination, std::shared_ptr<MidiInbox> inbox) {
    _input.emplace(INPUT_CLIENT);
    const auto hearing =
        std::make_shared<Hearing>(Hearing{_input->addPort("amp", JackPortIsInput), std::move(inbox)});
    _input->start(&JackMidi::hear, hearing);
    _output.emplace(OUTPUT_CLIENT);
    _speaking->port = _output->addPort("amp", JackPortIsOutput);
    _output->start(&JackMidi::speak, _speaking);
    link(source, jack_port_name(hearing->port));
    link(jack_port_name(_speaking->port), destination);
}

// A message of 3 bytes takes 7 in the ring: 4 for its length, then its own. Once a client has
// gone, messages are dropped silently; a full ring throws instead.
void JackMidi::send(ByteSpan message) {
    if (hasStopped())
        return;
    const auto length = static_cast<Length>(message.size());
    Bytes entry(sizeof length + message.size());
    std::memcpy(entry.data(), &length, sizeof length);
    std::ranges::copy(message, entry.begin() + sizeof length);
    jack_ringbuffer_t* const outbox = _speaking->outbox;
    if (jack_ringbuffer_write_space(outbox) < entry.size())
        throw std::runtime_error("the JACK server takes nothing more");
    // In one piece, so that the server's thread never finds a length without its message.
    jack_ringbuffer_write(outbox, reinterpret_cast<const char*>(entry.data()), entry.size());
}

bool JackMidi::hasStopped() const {
    // The input and output count only once `open` has made them.
    return std::ranges::any_of(
        std::array{&_lister, _input ? &*_input : nullptr, _output ? &*_output : nullptr},
        [](const JackClient* client) { return client && client->hasGone(); });
}

int JackMidi::hear(jack_nframes_t frames, void* hearing) {
    const auto& [port, inbox] = *static_cast<const Hearing*>(hearing);
    void* const events = jack_port_get_buffer(port, frames);
    jack_midi_event_t event;
    std::uint32_t index = 0;
    // The call fails past the last event, which ends the loop and leaves the number of events in
    // `index`. The app's thread is thus woken at most once a period.
    for (; jack_midi_event_get(&event, events, index) == 0; ++index)
        inbox->put({event.buffer, event.size});
    if (index > 0)
        inbox->wake();
    return 0;
}

int JackMidi::speak(jack_nframes_t frames, void* speaking) {
    const auto& [port, outbox] = *static_cast<const Speaking*>(speaking);
    void* const events = jack_port_get_buffer(port, frames);
    // JACK requires this in every period, even when there is nothing to send.
    jack_midi_clear_buffer(events);
    Length length = 0;
    // Peeking leaves the length in the ring, so a message that has to wait is still whole in the
    // next period.
    while (jack_ringbuffer_peek(outbox, reinterpret_cast<char*>(&length), sizeof length) == sizeof length &&
           jack_ringbuffer_read_space(outbox) >= sizeof length + length) {
        jack_midi_data_t* const event = jack_midi_event_reserve(events, 0, length);
        // What this period has no room for waits for the next, unless no period could take it.
        if (!event && jack_midi_get_event_count(events) > 0)
            break;
        // If even an empty buffer had no room, the message is skipped whole, and the next read
        // starts at a length again.
        jack_ringbuffer_read_advance(outbox, sizeof length);
        if (event)
            jack_ringbuffer_read(outbox, reinterpret_cast<char*>(event), length);
        else
            jack_ringbuffer_read_advance(outbox, length);
    }
    return 0;
}

QStringList JackMidi::ports(JackPortFlags direction) {
    QStringList names;
    if (hasStopped())
        return names;
    // Null when no port matches. The array belongs to the caller and goes back through
    // `jack_free`.
    if (const char** found = jack_get_ports(_lister.get(), nullptr, JACK_DEFAULT_MIDI_TYPE, direction)) {
        for (const char** name = found; *name; ++name)
            names << QString::fromUtf8(*name);
        jack_free(found);
    }
    return names;
}

void JackMidi::link(const QString& from, const QString& to) {
    const int error =
        hasStopped() ? -1 : jack_connect(_lister.get(), from.toUtf8().constData(), to.toUtf8().constData());
    // `EEXIST` means that the two ports are linked already, which is as good as success.
    if (error != 0 && error != EEXIST)
        throw std::runtime_error("the port is gone");
}

} // namespace tessary
