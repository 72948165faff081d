// One client of a JACK server, opened and closed so that no thread of it outlives what it reaches.
//
// The server drops clients on its own: all of them when it stops, one whose connection breaks, and under
// JACK 1 one that overran a period. A dropped client can't be closed any more, so it is left behind with all
// that its threads may still reach. And once one has been dropped, JACK 2's library takes the server for
// gone: the next client that the process opens first closes and frees every other client of the process. So
// every client is opened here, and after a drop the opening closes the others that still run itself, and
// their owners find them gone rather than freed under them. The library tells the server of none of these
// closings, so the server waits out its time-out for each client that was running.
#pragma once

#include <jack/jack.h>

#include <atomic>
#include <memory>

namespace tessary {

class JackClient {
public:
    // Throws `std::exception` when the server takes no more clients.
    explicit JackClient(const char* name);
    JackClient(const JackClient&) = delete;
    JackClient& operator=(const JackClient&) = delete;
    ~JackClient();

    // Before `start`. Throws when the server gives no port.
    jack_port_t* addPort(const char* name, JackPortFlags direction);
    // The server's thread calls `process` with the context until the client is closed, so the context stays
    // as long as the client may. Throws when the server won't run the client.
    void start(JackProcessCallback process, std::shared_ptr<void> context);
    void start() { start(nullptr, nullptr); }

    // Once it has gone, by the server's doing or because another client was dropped, the client is never
    // to be used again.
    bool hasGone() const;
    // Null once it has gone.
    jack_client_t* get() const;

    struct State;

private:
    State* _state;
};

} // namespace tessary
