#include "tests/support/JackServer.h"

#include "platform/events/EventLoop.h"
#include "tests/support/Eventually.h"

#include <fcntl.h>
#include <jack/jack.h>
#include <jack/midiport.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

// A client whose server has stopped can't be closed any more.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjack.so";
}

namespace tessary::test {
namespace {

// The server takes clients before it can give them ports. Its own come first.
bool serverIsReady() {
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

QString isolateMidi() {
    const QString name = "tessary-" + QString::number(QCoreApplication::applicationPid());
    qputenv("JACK_DEFAULT_SERVER", name.toUtf8());
    qputenv("ALSA_CONFIG_PATH", "/dev/null");
    return name;
}

JackServer::JackServer() : _turn(waitForTurn()) {
    jack_set_error_function([](const char*) {});
    _process.setStandardOutputFile(QProcess::nullDevice());
    _process.setStandardErrorFile(QProcess::nullDevice());
    // A test that crashes must not leave the server behind.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The long time-out keeps a busy machine from getting its clients thrown out.
    _process.start("jackd", {"-r", "-n", isolateMidi(), "-t", "20000", "-d", "dummy"});
    if (!_process.waitForStarted() || !eventually(serverIsReady)) {
        close(_turn);
        throw std::runtime_error("jackd did not start");
    }
}

JackServer::~JackServer() {
    stop();
    close(_turn);
}

void JackServer::stop() {
    _process.terminate();
    _process.waitForFinished();
}

JackCable::JackCable(SimulatedAmp& amp, const char* deviceName, std::size_t piecesOf)
    : _toAmp(this, [&amp](const Bytes& message) { amp.receive(message, false); }),
      _client(jack_client_open(deviceName, JackNoStartServer, nullptr)),
      _piecesOf(piecesOf) {
    if (!_client || !amp.accept({this, &JackCable::transmit}, {this, &JackCable::unplug}))
        throw std::runtime_error("The amp can't be plugged in");
    _input = jack_port_register(_client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    _output = jack_port_register(_client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    const auto process = [](jack_nframes_t frames, void* self) {
        static_cast<JackCable*>(self)->process(frames);
        return 0;
    };
    jack_set_process_callback(_client, process, this);
    jack_on_shutdown(
        _client, [](void* self) { static_cast<JackCable*>(self)->_serverStopped = true; }, this);
    jack_activate(_client);
}

// Runs on the server's thread.
void JackCable::process(jack_nframes_t frames) {
    void* const heard = jack_port_get_buffer(_input, frames);
    jack_midi_event_t event;
    for (std::uint32_t index = 0; jack_midi_event_get(&event, heard, index) == 0; ++index)
        post(Callback(_toAmp).bind(Bytes(event.buffer, event.buffer + event.size)));

    void* const spoken = jack_port_get_buffer(_output, frames);
    jack_midi_clear_buffer(spoken);
    const std::lock_guard lock(_mutex);
    while (!_outbox.empty()) {
        Bytes& message = _outbox.front();
        const std::size_t size = _piecesOf > 0 ? std::min(_piecesOf, message.size()) : message.size();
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
    const std::uint64_t sent = _periods;
    return _periodEnded.wait_for(lock, PATIENCE, [&] { return _periods >= sent + 2; });
}

void JackCable::transmit(const Bytes& message) {
    const std::lock_guard lock(_mutex);
    _outbox.push_back(message);
}

void JackCable::unplug() {
    if (jack_client_t* client = std::exchange(_client, nullptr); client && !_serverStopped)
        jack_client_close(client);
}

} // namespace tessary::test
