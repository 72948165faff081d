// Real MIDI ports without any hardware: a private JACK server, and a simulated amp plugged into it.
#pragma once

#include "platform/events/Callback.h"
#include "simulators/amp/SimulatedAmp.h"

#include <QProcess>

#include <jack/types.h>

#include <atomic>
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
    // Throws when the server doesn't come up.
    JackServer();
    ~JackServer();

    void stop();

private:
    int _turn;
    QProcess _process;
};

// A device of that name with a port each way. It leaves when it is destroyed or the amp hangs up.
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
    jack_client_t* _client = nullptr;
    jack_port_t* _input = nullptr;
    jack_port_t* _output = nullptr;
    std::size_t _piecesOf;
    std::atomic<bool> _serverStopped = false;
    std::mutex _mutex;
    std::deque<Bytes> _outbox;
    std::uint64_t _periods = 0;
    std::condition_variable _periodEnded;
};

} // namespace tessary::test
