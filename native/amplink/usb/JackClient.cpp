#include "native/amplink/usb/JackClient.h"

#include <algorithm>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace tessary {

struct JackClient::State {
    jack_client_t* client;
    // Set on a thread of the server's.
    std::atomic<bool> dropped = false;
    // Because another was dropped.
    std::atomic<bool> closed = false;
    std::shared_ptr<void> context;
};

namespace {

// The clients of the process, which its threads may open and close side by side.
struct Clients {
    std::mutex mutex;
    std::vector<JackClient::State*> open;
    // A client was dropped and left behind since the others were last closed.
    bool leftOneBehind = false;

    static Clients& instance() {
        static Clients clients;
        return clients;
    }

    // After a drop, before any other client opens.
    void closeAllIfOneWasDropped() {
        const bool dropped =
            std::exchange(leftOneBehind, false) ||
            std::ranges::any_of(open, [](auto* state) { return state->dropped && !state->closed; });
        if (!dropped)
            return;
        for (JackClient::State* state : open) {
            if (!state->closed.exchange(true) && !state->dropped)
                jack_client_close(state->client);
        }
    }

    void leaveBehind(JackClient::State* state) {
        static auto& leftBehind = *new std::vector<JackClient::State*>;
        leftBehind.push_back(state);
        if (!state->closed)
            leftOneBehind = true;
    }
};

} // namespace

JackClient::JackClient(const char* name) {
    // JACK 1 writes to its server even after that has gone, and the signal would end the app.
    std::signal(SIGPIPE, SIG_IGN);
    Clients& clients = Clients::instance();
    const std::lock_guard lock(clients.mutex);
    clients.closeAllIfOneWasDropped();
    jack_client_t* client = jack_client_open(name, JackNoStartServer, nullptr);
    if (!client)
        throw std::runtime_error("the JACK server takes no more clients");
    _state = new State{client};
    jack_on_shutdown(
        client, [](void* state) { static_cast<State*>(state)->dropped = true; }, _state);
    clients.open.push_back(_state);
}

JackClient::~JackClient() {
    Clients& clients = Clients::instance();
    const std::lock_guard lock(clients.mutex);
    std::erase(clients.open, _state);
    if (_state->dropped) {
        clients.leaveBehind(_state);
        return;
    }
    if (!_state->closed)
        jack_client_close(_state->client);
    delete _state;
}

jack_port_t* JackClient::addPort(const char* name, JackPortFlags direction) {
    jack_port_t* const port =
        hasGone() ? nullptr : jack_port_register(_state->client, name, JACK_DEFAULT_MIDI_TYPE, direction, 0);
    if (!port)
        throw std::runtime_error("the JACK server gives no port");
    return port;
}

void JackClient::start(JackProcessCallback process, std::shared_ptr<void> context) {
    _state->context = std::move(context);
    const bool started =
        !hasGone() &&
        (!process || jack_set_process_callback(_state->client, process, _state->context.get()) == 0) &&
        jack_activate(_state->client) == 0;
    if (!started)
        throw std::runtime_error("the JACK server won't run the app's ports");
}

jack_client_t* JackClient::get() const {
    return hasGone() ? nullptr : _state->client;
}

bool JackClient::hasGone() const {
    return _state->dropped || _state->closed;
}

} // namespace tessary
