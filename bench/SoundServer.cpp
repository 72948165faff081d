/*
 * Runs a private pulseaudio child out of a temporary folder, points this process's environment at
 * it, and records its null sink through a parec child. The recorder writes raw floats into a pipe,
 * and a reader thread appends them to the samples and notes when each batch came, both under one
 * mutex. The arrivals yield one offset between frame numbers and the steady clock, used in both
 * directions. The server has to be up before a recording starts, and waitUntilSteady comes before
 * frames are matched to times.
 */
#include "bench/SoundServer.h"

#include "bench/Figures.h"
#include "platform/sound/Sound.h"

#include <QFile>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace tessary::bench {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds SERVER_PATIENCE = 10s;
constexpr std::chrono::milliseconds RECORDING_PATIENCE = 10s;
constexpr int SERVER_STOP_MS = 3000;
// The server renders in blocks of the shortest latency that a client asks for.
constexpr const char* RECORDING_LATENCY = "--latency-msec=5";
// Enough recorded to know that the blocks have become short.
constexpr double STEADY_MS = 300;
// At most 256 mono floats, so one arrival time covers no more than about 5.8 ms at 44100 frames a
// second.
constexpr std::size_t READ_BYTES = 1024;

const char* const SERVER = "pulseaudio";
const char* const RECORDER = "parec";
const char* const SOCKET = "s";

} // namespace

PrivateSoundServer::PrivateSoundServer() {
    require(_folder.isValid(), "no folder for the sound server");
    QFile config(_folder.filePath("client.conf"));
    // No client of this process may start a server of its own.
    require(config.open(QFile::WriteOnly) && config.write("autospawn = no\n") > 0, "can't write client.conf");
    config.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
        environment.insert(name, _folder.path());
    environment.insert("PULSE_RUNTIME_PATH", _folder.filePath("runtime"));
    environment.insert("PULSE_STATE_PATH", _folder.filePath("state"));
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    _server.setProcessEnvironment(environment);
    _server.setProcessChannelMode(QProcess::MergedChannels);
    // No start-up script and no configuration of the machine's: only a sink that plays into nothing, in the
    // app's own format, and a socket in the folder.
    _server.start(SERVER,
                  {"-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1", "--realtime=no",
                   "--high-priority=no", "--log-target=stderr", "--log-level=error",
                   "--load=module-null-sink sink_name=nowhere format=float32le rate=44100 channels=2",
                   "--load=module-native-protocol-unix auth-anonymous=1 socket=" + _folder.filePath(SOCKET)});
    require(_server.waitForStarted(), QString("%1 does not start: %2").arg(SERVER, _server.errorString()));
    // A started process is not yet a listening one. The short wait also lets QProcess notice that
    // the child has died, so a failed start ends the loop before the patience runs out.
    for (const Stopwatch watch; !QFile::exists(_folder.filePath(SOCKET));) {
        require(_server.state() == QProcess::Running && watch.milliseconds() < SERVER_PATIENCE.count(),
                QString("%1 did not come up: %2").arg(SERVER, _server.readAll()));
        _server.waitForReadyRead(10);
    }
    pointThisProcessAtIt();
}

void PrivateSoundServer::pointThisProcessAtIt() const {
    qputenv("PULSE_SERVER", ("unix:" + _folder.filePath(SOCKET)).toUtf8());
    qputenv("PULSE_CLIENTCONFIG", _folder.filePath("client.conf").toUtf8());
    qputenv("PULSE_COOKIE", _folder.filePath("cookie").toUtf8());
    qputenv("PULSE_RUNTIME_PATH", _folder.filePath("runtime").toUtf8());
}

// The process must be gone before the members are, as _folder then removes the directory it runs
// in.
PrivateSoundServer::~PrivateSoundServer() {
    _server.terminate();
    if (!_server.waitForFinished(SERVER_STOP_MS))
        _server.kill();
    _server.waitForFinished();
    qunsetenv("PULSE_SERVER");
}

OutputRecording::OutputRecording(const PrivateSoundServer&) {
    int ends[2];
    require(pipe2(ends, O_CLOEXEC) == 0, "no pipe for the recording");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const std::string device = std::string("--device=") + PrivateSoundServer::MONITOR;
    const std::string rate = "--rate=" + std::to_string(FRAMES_PER_SECOND);
    const char* arguments[] = {RECORDER,     device.c_str(), "--raw",           "--format=float32le",
                               rate.c_str(), "--channels=1", RECORDING_LATENCY, nullptr};
    const int spawned =
        posix_spawnp(&_recorder, RECORDER, &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, the pipe would not end when the recorder does, and the destructor
    // would wait for the reader forever.
    close(ends[1]);
    if (spawned != 0)
        close(ends[0]);
    require(spawned == 0, QString("%1 does not start").arg(RECORDER));
    _reader = std::jthread([this, pipe = ends[0]] { read(pipe); });
}

// The signal comes first: the recorder's exit ends the pipe, that ends read(), and only then can
// the join return.
OutputRecording::~OutputRecording() {
    kill(_recorder, SIGTERM);
    _reader.join();
    waitpid(_recorder, nullptr, 0);
}

// A read may stop inside a float: 1022 bytes give 255 samples and leave 2 bytes to lead the next
// batch.
void OutputRecording::read(int pipe) {
    std::vector<char> bytes;
    char buffer[READ_BYTES];
    for (ssize_t count; (count = ::read(pipe, buffer, sizeof buffer)) > 0;) {
        // Taken before the lock, so that a wait for it does not count as a late arrival.
        const SteadyTime now = std::chrono::steady_clock::now();
        bytes.insert(bytes.end(), buffer, buffer + count);
        const std::size_t whole = bytes.size() / sizeof(float);
        const std::scoped_lock lock(_mutex);
        const std::size_t end = _samples.size();
        _samples.resize(end + whole);
        std::memcpy(_samples.data() + end, bytes.data(), whole * sizeof(float));
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(whole * sizeof(float)));
        _arrivals.push_back({_samples.size(), now});
    }
    close(pipe);
}

void OutputRecording::waitUntilSteady() {
    for (const Stopwatch watch; samples().size() < STEADY_MS * FRAMES_PER_MILLISECOND;) {
        require(watch.milliseconds() < RECORDING_PATIENCE.count(),
                "the recording got no sound from the server");
        std::this_thread::sleep_for(10ms);
    }
    // Locked only now, as samples() takes the same non-recursive mutex. The samples stay, so frame
    // numbers still count from the recording's start.
    const std::scoped_lock lock(_mutex);
    // The first blocks came before the server had shortened them, and would spoil the offset.
    _arrivals.clear();
}

std::vector<float> OutputRecording::samples() const {
    const std::scoped_lock lock(_mutex);
    return _samples;
}

// Delays can only make a batch late, so the smallest difference is the nearest to the truth. At
// 44.1 frames a millisecond, 441 frames by 25 ms give 15 and 882 by 33 ms give 13, so 13 wins. A
// later batch may lower it further, which moves the times of earlier frames too.
double OutputRecording::offsetMilliseconds() const {
    const std::scoped_lock lock(_mutex);
    require(!_arrivals.empty(), "nothing has been recorded");
    double offset = std::numeric_limits<double>::max();
    for (const Arrival& arrival : _arrivals) {
        const double arrived = std::chrono::duration<double, std::milli>(arrival.time - _start).count();
        offset = std::min(offset, arrived - static_cast<double>(arrival.frames) / FRAMES_PER_MILLISECOND);
    }
    return offset;
}

SteadyTime OutputRecording::timeOf(std::size_t frame) const {
    const std::chrono::duration<double, std::milli> since(offsetMilliseconds() + static_cast<double>(frame) /
                                                                                     FRAMES_PER_MILLISECOND);
    return _start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(since);
}

// A time before the first frame gives 0; one after the last gives an index past the samples, which
// the caller has to bound.
std::size_t OutputRecording::frameAt(SteadyTime time) const {
    const double since = std::chrono::duration<double, std::milli>(time - _start).count();
    return static_cast<std::size_t>(std::max(0.0, (since - offsetMilliseconds()) * FRAMES_PER_MILLISECOND));
}

} // namespace tessary::bench
