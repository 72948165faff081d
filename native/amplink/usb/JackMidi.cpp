#include "native/amplink/usb/JackMidi.h"

#include <jack/midiport.h>

#include <csignal>
#include <cstring>
#include <stdexcept>

namespace tessary {
namespace {

// At the pace of a MIDI cable this never fills, unless the server has stalled for seconds.
constexpr std::size_t OUTBOX_SIZE = 16384;

using Length = std::uint32_t;

} // namespace

JackMidi::JackMidi(jack_client_t* lister) : _lister(lister), _outbox(jack_ringbuffer_create(OUTBOX_SIZE)) {
    // JACK 1 writes to its server even after that has gone, and the signal would end the app.
    std::signal(SIGPIPE, SIG_IGN);
    noticeShutdown(_lister);
    jack_activate(_lister);
}

JackMidi::~JackMidi() {
    // A client whose server has stopped can't be closed any more. The server's threads have gone with it.
    if (*_stopped) {
        static auto& leftBehind = *new std::vector<std::shared_ptr<void>>;
        leftBehind.insert(leftBehind.end(), {std::move(_stopped), std::move(_inbox)});
        return;
    }
    for (std::optional<Port>* port : {&_output, &_input}) {
        if (*port)
            jack_client_close((*port)->client);
    }
    jack_client_close(_lister);
    jack_ringbuffer_free(_outbox);
}

JackMidi::Port::Port(JackMidi& owner, const char* clientName, JackPortFlags direction,
                     JackProcessCallback process)
    : owner(owner), client(jack_client_open(clientName, JackNoStartServer, nullptr)) {
    if (!client)
        throw std::runtime_error("the JACK server takes no more clients");
    port = jack_port_register(client, "amp", JACK_DEFAULT_MIDI_TYPE, direction, 0);
    owner.noticeShutdown(client);
    if (!port || jack_set_process_callback(client, process, this) != 0 || jack_activate(client) != 0) {
        jack_client_close(client);
        throw std::runtime_error("the JACK server gives no port");
    }
}

QStringList JackMidi::sources() {
    return ports(JackPortIsOutput);
}

QStringList JackMidi::destinations() {
    return ports(JackPortIsInput);
}

void JackMidi::open(const QString& source, const QString& destination, std::shared_ptr<MidiInbox> inbox) {
    _inbox = std::move(inbox);
    _input.emplace(*this, INPUT_CLIENT, JackPortIsInput, &JackMidi::hear);
    _output.emplace(*this, OUTPUT_CLIENT, JackPortIsOutput, &JackMidi::speak);
    link(source, jack_port_name(_input->port));
    link(jack_port_name(_output->port), destination);
}

void JackMidi::send(ByteSpan message) {
    if (*_stopped)
        return;
    const auto length = static_cast<Length>(message.size());
    Bytes entry(sizeof length + message.size());
    std::memcpy(entry.data(), &length, sizeof length);
    std::ranges::copy(message, entry.begin() + sizeof length);
    if (jack_ringbuffer_write_space(_outbox) < entry.size())
        throw std::runtime_error("the JACK server takes nothing more");
    // In one piece, so that the server's thread never finds a length without its message.
    jack_ringbuffer_write(_outbox, reinterpret_cast<const char*>(entry.data()), entry.size());
}

int JackMidi::hear(jack_nframes_t frames, void* port) {
    const Port& input = *static_cast<Port*>(port);
    MidiInbox& inbox = *input.owner._inbox;
    void* const events = jack_port_get_buffer(input.port, frames);
    jack_midi_event_t event;
    std::uint32_t index = 0;
    for (; jack_midi_event_get(&event, events, index) == 0; ++index)
        inbox.put({event.buffer, event.size});
    if (index > 0)
        inbox.wake();
    return 0;
}

int JackMidi::speak(jack_nframes_t frames, void* port) {
    const Port& output = *static_cast<Port*>(port);
    jack_ringbuffer_t* const outbox = output.owner._outbox;
    void* const events = jack_port_get_buffer(output.port, frames);
    jack_midi_clear_buffer(events);
    Length length = 0;
    while (jack_ringbuffer_peek(outbox, reinterpret_cast<char*>(&length), sizeof length) == sizeof length &&
           jack_ringbuffer_read_space(outbox) >= sizeof length + length) {
        jack_midi_data_t* const event = jack_midi_event_reserve(events, 0, length);
        // What this period has no room for waits for the next, unless no period could take it.
        if (!event && jack_midi_get_event_count(events) > 0)
            break;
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
    if (*_stopped)
        return names;
    if (const char** found = jack_get_ports(_lister, nullptr, JACK_DEFAULT_MIDI_TYPE, direction)) {
        for (const char** name = found; *name; ++name)
            names << QString::fromUtf8(*name);
        jack_free(found);
    }
    return names;
}

void JackMidi::link(const QString& from, const QString& to) {
    const int error = jack_connect(_lister, from.toUtf8().constData(), to.toUtf8().constData());
    if (error != 0 && error != EEXIST)
        throw std::runtime_error("the port is gone");
}

void JackMidi::noticeShutdown(jack_client_t* client) {
    jack_on_shutdown(
        client, [](void* stopped) { *static_cast<std::atomic<bool>*>(stopped) = true; }, _stopped.get());
}

} // namespace tessary
