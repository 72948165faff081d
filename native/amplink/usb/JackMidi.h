// The MIDI ports of a JACK server that is already running, JACK 1 or JACK 2.
//
// While a JACK 2 client is active, a thread of its library walks the client's list of ports with nothing to
// guard it, so a port registered or removed meanwhile can crash the app. Each of the app's ports therefore
// has a client of its own, is registered before that client is activated, and goes only with the client.
#pragma once

#include "native/amplink/usb/MidiSystem.h"

#include <jack/jack.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <optional>

namespace tessary {

class JackMidi final : public MidiSystem {
public:
    // Takes over a client of the server's, which lists the ports and links them.
    explicit JackMidi(jack_client_t* lister);
    JackMidi(const JackMidi&) = delete;
    ~JackMidi() override;

    QStringList sources() override;
    QStringList destinations() override;
    void open(const QString& source, const QString& destination, std::shared_ptr<MidiInbox> inbox) override;
    void send(ByteSpan message) override;
    bool hasStopped() const override { return *_stopped; }

private:
    // A client with one MIDI port, which the server's thread serves through `process`.
    struct Port {
        Port(JackMidi& owner, const char* clientName, JackPortFlags direction, JackProcessCallback process);
        Port(const Port&) = delete;

        JackMidi& owner;
        jack_client_t* client = nullptr;
        jack_port_t* port = nullptr;
    };

    // Both run on the server's real-time thread, so they neither allocate, lock nor block: messages pass
    // through lock-free rings both ways.
    static int hear(jack_nframes_t frames, void* port);
    static int speak(jack_nframes_t frames, void* port);

    QStringList ports(JackPortFlags direction);
    void link(const QString& from, const QString& to);
    void noticeShutdown(jack_client_t* client);

    // Every client reports the server stopping, perhaps after this object has gone, so the flag is left
    // behind then.
    std::unique_ptr<std::atomic<bool>> _stopped = std::make_unique<std::atomic<bool>>(false);
    jack_client_t* _lister;
    // Messages on their way to the server's thread, each after its length.
    jack_ringbuffer_t* _outbox;
    // The amp's bytes on their way from it, which the app's own assembler puts into messages again.
    std::shared_ptr<MidiInbox> _inbox;
    std::optional<Port> _input;
    std::optional<Port> _output;
};

} // namespace tessary
