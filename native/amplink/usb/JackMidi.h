// The MIDI ports of a JACK server that is already running, JACK 1 or JACK 2.
//
// While a JACK 2 client is active, a thread of its library walks the client's list of ports with nothing to
// guard it, so a port registered or removed meanwhile can crash the app. Each of the app's ports therefore
// has a client of its own, is registered before that client is activated, and goes only with the client.
#pragma once

#include "native/amplink/usb/JackClient.h"
#include "native/amplink/usb/MidiSystem.h"

#include <jack/ringbuffer.h>

#include <optional>

namespace tessary {

class JackMidi final : public MidiSystem {
public:
    // Opens a client that lists the ports and links them. Throws when no server is running.
    JackMidi();

    QStringList sources() override;
    QStringList destinations() override;
    void open(const QString& source, const QString& destination, std::shared_ptr<MidiInbox> inbox) override;
    void send(ByteSpan message) override;
    // When the server has dropped any of the app's clients, the others are no use either.
    bool hasStopped() const override;

private:
    // What the threads of the input's client and of the output's reach.
    struct Hearing {
        jack_port_t* port;
        std::shared_ptr<MidiInbox> inbox;
    };
    struct Speaking {
        Speaking();
        Speaking(const Speaking&) = delete;
        ~Speaking() { jack_ringbuffer_free(outbox); }

        jack_port_t* port = nullptr;
        // Messages on their way to the server's thread, each after its length.
        jack_ringbuffer_t* outbox;
    };

    // Both run on the server's real-time thread, so they neither allocate, lock nor block: messages pass
    // through lock-free rings both ways. The amp's bytes go into the inbox, and the app's own assembler puts
    // them into messages again.
    static int hear(jack_nframes_t frames, void* hearing);
    static int speak(jack_nframes_t frames, void* speaking);

    QStringList ports(JackPortFlags direction);
    void link(const QString& from, const QString& to);

    JackClient _lister;
    std::optional<JackClient> _input;
    std::optional<JackClient> _output;
    std::shared_ptr<Speaking> _speaking = std::make_shared<Speaking>();
};

} // namespace tessary
