// A sound server of the benchmark's own, whose one output plays into nothing, and a recording of what that
// output receives, with the moment at which each frame reached it.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace tessary::bench {

using SteadyTime = std::chrono::steady_clock::time_point;

// A child process with a folder of its own. From its start on, this process's sound goes to it and to
// nothing else; it stops with the object.
class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // Of the output's monitor, which carries what the output plays.
    static constexpr const char* MONITOR = "nowhere.monitor";

private:
    void pointThisProcessAtIt() const;

    QTemporaryDir _folder;
    QProcess _server;
};

// Records the output's monitor on a thread of its own, so that it goes on while the app's thread is held.
// The sound is in one channel; the output's two are alike in a steady tone.
class OutputRecording {
public:
    explicit OutputRecording(const PrivateSoundServer& server);
    ~OutputRecording();
    OutputRecording(const OutputRecording&) = delete;
    OutputRecording& operator=(const OutputRecording&) = delete;

    // Until the server has settled into short blocks, which it does only once a recording asks for them.
    void waitUntilSteady();

    std::vector<float> samples() const;
    // When the frame reached the output. The server's clock runs with this machine's, so one offset ties the
    // frames to the time: the earliest that any of them arrived. It is right to within one of the server's
    // blocks, a few milliseconds.
    SteadyTime timeOf(std::size_t frame) const;
    std::size_t frameAt(SteadyTime time) const;

private:
    struct Arrival {
        std::size_t frames;
        SteadyTime time;
    };

    void read(int pipe);
    double offsetMilliseconds() const;

    pid_t _recorder = 0;
    mutable std::mutex _mutex;
    std::vector<float> _samples;
    std::vector<Arrival> _arrivals;
    SteadyTime _start = std::chrono::steady_clock::now();
    std::jthread _reader;
};

} // namespace tessary::bench
