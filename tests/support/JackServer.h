// Real MIDI ports without any hardware: a private JACK server, and a simulated amp plugged into it.
#pragma once

#include "native/amplink/usb/JackClient.h"
#include "platform/events/Callback.h"
#include "simulators/amp/SimulatedAmp.h"

#include <QProcess>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace tessary::test {

// Points this process away from the machine's own MIDI systems, at a JACK server name that nobody else uses.
QString isolateMidi();

// JACK 2 servers that run side by side turn clients away now and then, so test programs take turns: a
// server waits for any other test's server to end before it starts.
class JackServer {
public:
    // Throws when the server doesn't come up. The server waits this long for a client in each period. The
    // long default keeps a busy machine from getting its clients thrown out under JACK 1.
    explicit JackServer(std::chrono::milliseconds clientTimeout = std::chrono::seconds(20));
    ~JackServer();

    void stop();
    // The server drops the newest client of that name, as it does one whose connection breaks.
    void breakConnectionOf(const char* clientName);

private:
    int _turn;
    QProcess _process;
};

// A device of that name with a port each way. It leaves when it is destroyed or the amp hangs up, and also
// when the server drops another client of this process's.
class JackCable : public Owner {
public:
    // With `piecesOf`, a longer message from the amp goes out in pieces of that many bytes, each in a period
    // of its own, as some devices send a long SysEx.
    JackCable(SimulatedAmp& amp, const char* deviceName, std::size_t piecesOf = 0);
    ~JackCable() { unplug(); }

    // Waits, without running the app's thread, until all that the amp has sent is on its way and two more
    // periods have passed, by which the app's ports have been handed it. False after half a minute.
    bool waitUntilDelivered();

private:
    void process(jack_nframes_t frames);
    void transmit(const Bytes& message);
    void unplug();

    Callback<Bytes> _toAmp;
    std::optional<JackClient> _client;
    jack_port_t* _input = nullptr;
    jack_port_t* _output = nullptr;
    std::size_t _piecesOf;
    std::mutex _mutex;
    std::deque<Bytes> _outbox;
    std::uint64_t _periods = 0;
    std::condition_variable _periodEnded;
};

} // namespace tessary::test
