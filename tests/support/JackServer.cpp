/*
 * Runs a private JACK server as a child process and joins a simulated amp to it as a MIDI client.
 * What the app plays is posted from the server's thread to the event loop, and what the amp sends
 * waits in a locked queue until a period of the server picks it up. The program also puts its own
 * jack_client_open in front of the library's, to note which sockets a client opens, so that a test
 * can break the connection of one client by name.
 */
#include "tests/support/JackServer.h"

#include "platform/events/EventLoop.h"
#include "tests/support/Eventually.h"

#include <QDir>

#include <dlfcn.h>
#include <fcntl.h>
#include <jack/jack.h>
#include <jack/midiport.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstdarg>
#include <map>
#include <mutex>
#include <set>

// A client whose server has stopped can't be closed any more.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer calls this function by name and then ignores leaks with libjack.so in their
    // stack.
    return "leak:libjack.so";
}

namespace tessary::test {
namespace {

// Every client's requests go to the server through a socket of its own, which the server listens on for as
// long as the client lives.
struct RequestSockets {
    // Held by jack_client_open() for its whole comparison of before and after, so that clients
    // opened at the same time aren't credited with each other's sockets.
    std::mutex mutex;
    // The newest client of each name.
    std::map<QString, std::set<int>> ofClient;

    static RequestSockets& instance() {
        static RequestSockets sockets;
        return sockets;
    }
};

// Looks at the address of the other end. A descriptor that isn't a connected socket makes
// getpeername() fail, and the length check rules out a peer without a path.
bool leadsToAServer(int socket) {
    sockaddr_un address{};
    socklen_t length = sizeof address;
    return getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           address.sun_family == AF_UNIX && length > sizeof address.sun_family &&
           QString::fromLocal8Bit(address.sun_path).section('/', -1).startsWith("jack_");
}

std::set<int> socketsToServers() {
    std::set<int> sockets;
    // Entries for sockets are links that lead to no file, and QDir lists those only with System.
    for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System)) {
        if (const int socket = entry.toInt(); leadsToAServer(socket))
            sockets.insert(socket);
    }
    return sockets;
}

// The server takes clients before it can give them ports. Its own come first.
bool serverIsReady() {
    // The option keeps the probe from starting a server of its own while jackd is still coming up.
    jack_client_t* client = jack_client_open("probe", JackNoStartServer, nullptr);
    if (!client)
        return false;
    const bool ready = jack_port_by_name(client, "system:playback_1") != nullptr;
    jack_client_close(client);
    return ready;
}

// Held until the program lets go or ends, however it ends. The server itself doesn't inherit it.
int waitForTurn() {
    const int turn = open("/tmp/tessary-jack-tests.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (turn < 0 || flock(turn, LOCK_EX) != 0)
        throw std::runtime_error("No turn at a JACK server");
    return turn;
}

} // namespace

// Process 4242 gets the name "tessary-4242". It has to be set before a client is opened, because
// libjack takes its default server from the environment.
QString isolateMidi() {
    const QString name = "tessary-" + QString::number(QCoreApplication::applicationPid());
    qputenv("JACK_DEFAULT_SERVER", name.toUtf8());
    qputenv("ALSA_CONFIG_PATH", "/dev/null");
    return name;
}

JackServer::JackServer(std::chrono::milliseconds clientTimeout) : _turn(waitForTurn()) {
    // Failed probes are expected while the server comes up, and would otherwise be printed.
    jack_set_error_function([](const char*) {});
    _process.setStandardOutputFile(QProcess::nullDevice());
    _process.setStandardErrorFile(QProcess::nullDevice());
    // A test that crashes must not leave the server behind.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // isolateMidi() runs while the arguments are built, so the server and this process's clients
    // agree on the name. The dummy driver needs no sound hardware.
    _process.start("jackd",
                   {"-r", "-n", isolateMidi(), "-t", QString::number(clientTimeout.count()), "-d", "dummy"});
    if (!_process.waitForStarted() || !eventually(serverIsReady)) {
        // The destructor doesn't run after a constructor throws, so the turn is given back here.
        close(_turn);
        throw std::runtime_error("jackd did not start");
    }
}

JackServer::~JackServer() {
    // Stopped before the turn is given back, or another test's server could start beside this one.
    stop();
    close(_turn);
}

void JackServer::stop() {
    _process.terminate();
    _process.waitForFinished();
}

void JackServer::breakConnectionOf(const char* clientName) {
    RequestSockets& sockets = RequestSockets::instance();
    const std::lock_guard lock(sockets.mutex);
    for (const int socket : sockets.ofClient[clientName]) {
        // A number noted at opening may have been closed and reused since, so it is checked again.
        // shutdown() breaks the connection but leaves the descriptor for libjack to close.
        if (leadsToAServer(socket))
            shutdown(socket, SHUT_RDWR);
    }
}

JackCable::JackCable(SimulatedAmp& amp, const char* deviceName, std::size_t piecesOf)
    : _toAmp(this, [&amp](const Bytes& message) { amp.receive(message, false); }),
      _client(std::in_place, deviceName),
      _piecesOf(piecesOf) {
    if (!amp.accept({this, &JackCable::transmit}, {this, &JackCable::unplug}))
        throw std::runtime_error("The amp can't be plugged in");
    // Seen from the cable: the app's messages arrive at "in", and the amp's leave by "out".
    _input = _client->addPort("in", JackPortIsInput);
    _output = _client->addPort("out", JackPortIsOutput);
    // The shared pointer passed along with this function has an empty owner, so it carries the
    // cable's address without ever deleting the cable.
    const auto process = [](jack_nframes_t frames, void* self) {
        static_cast<JackCable*>(self)->process(frames);
        return 0;
    };
    // The client goes before the cable does.
    _client->start(process, std::shared_ptr<void>(std::shared_ptr<void>(), this));
}

// Runs on the server's thread.
void JackCable::process(jack_nframes_t frames) {
    void* const heard = jack_port_get_buffer(_input, frames);
    jack_midi_event_t event;
    // JACK's buffer is good for this period only, so the bytes are copied before they are posted.
    for (std::uint32_t index = 0; jack_midi_event_get(&event, heard, index) == 0; ++index)
        post(Callback(_toAmp).bind(Bytes(event.buffer, event.buffer + event.size)));

    void* const spoken = jack_port_get_buffer(_output, frames);
    // Needed in each period before anything is written, even when there is nothing to send.
    jack_midi_clear_buffer(spoken);
    const std::lock_guard lock(_mutex);
    while (!_outbox.empty()) {
        Bytes& message = _outbox.front();
        // With pieces of 4, a message of 10 bytes goes out as 4, 4 and 2 over three periods. Zero
        // means whole messages, several to a period if they fit.
        const std::size_t size = _piecesOf > 0 ? std::min(_piecesOf, message.size()) : message.size();
        // No room left in this period: the message stays at the front for the next one.
        if (jack_midi_event_write(spoken, 0, message.data(), size) != 0)
            break;
        message.erase(message.begin(), message.begin() + static_cast<std::ptrdiff_t>(size));
        if (!message.empty())
            break;
        _outbox.pop_front();
    }
    ++_periods;
    _periodEnded.notify_all();
}

bool JackCable::waitUntilDelivered() {
    constexpr auto PATIENCE = std::chrono::seconds(30);
    std::unique_lock lock(_mutex);
    if (!_periodEnded.wait_for(lock, PATIENCE, [&] { return _outbox.empty(); }))
        return false;
    // The period that emptied the outbox is already counted, as process() holds the lock until it
    // has added it. From 7, the wait is for 9.
    const std::uint64_t sent = _periods;
    return _periodEnded.wait_for(lock, PATIENCE, [&] { return _periods >= sent + 2; });
}

void JackCable::transmit(const Bytes& message) {
    // The amp's thread only queues here, since a port's buffer may be written only within
    // process().
    const std::lock_guard lock(_mutex);
    _outbox.push_back(message);
}

void JackCable::unplug() {
    // Does nothing when the client has already gone, so the amp may hang up before the destructor
    // runs.
    _client.reset();
}

} // namespace tessary::test

// Learns each client's socket: the one that it opens.
extern "C" jack_client_t* jack_client_open(const char* name, jack_options_t options, jack_status_t* status,
                                           ...) {
    using Open = jack_client_t*(const char*, jack_options_t, jack_status_t*, ...);
    // RTLD_NEXT skips this definition and finds the library's; a plain call would come back here.
    static auto* const open = reinterpret_cast<Open*>(dlsym(RTLD_NEXT, "jack_client_open"));
    const char* serverName = nullptr;
    // The extra argument is there only with this option, and reading one that wasn't passed is
    // undefined.
    if ((options & JackServerName) != 0) {
        va_list more;
        va_start(more, status);
        serverName = va_arg(more, const char*);
        va_end(more);
    }
    auto& sockets = tessary::test::RequestSockets::instance();
    const std::lock_guard lock(sockets.mutex);
    const std::set<int> before = tessary::test::socketsToServers();
    jack_client_t* const client =
        serverName ? open(name, options, status, serverName) : open(name, options, status);
    if (client) {
        std::set<int> opened;
        std::ranges::set_difference(tessary::test::socketsToServers(), before,
                                    std::inserter(opened, opened.end()));
        // Filed under the name the client really got, which JACK may have altered to make it
        // unique. A later client of the same name replaces the entry.
        sockets.ofClient[jack_get_client_name(client)] = opened;
    }
    return client;
}
