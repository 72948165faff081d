#include "platform/sound/SoundModule.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <deque>
#include <future>
#include <mutex>

namespace tessary {
namespace {

constexpr std::int64_t BYTES_PER_FRAME = sizeof(SoundFrame);
// What the device itself is handed ahead. The volume is applied before it, so this is how late a change is
// heard; the frames written ahead wait in front of it.
constexpr std::int64_t DEVICE_FRAMES = 2048;
// Well within what the device holds.
constexpr std::chrono::milliseconds TOP_UP_INTERVAL{5};

QAudioFormat frameFormat() {
    QAudioFormat format;
    format.setSampleRate(FRAMES_PER_SECOND);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

// All that the app's thread and the sound's thread share.
class Passage {
public:
    void put(std::span<const SoundFrame> frames) {
        const std::scoped_lock lock(_mutex);
        _waiting.insert(_waiting.end(), frames.begin(), frames.end());
    }

    // Up to `count` frames, at the volume of this moment.
    std::vector<SoundFrame> take(std::int64_t count) {
        std::vector<SoundFrame> frames;
        {
            const std::scoped_lock lock(_mutex);
            const auto end = _waiting.begin() + std::min(count, std::ssize(_waiting));
            frames.assign(_waiting.begin(), end);
            _waiting.erase(_waiting.begin(), end);
        }
        const float gain = volume;
        for (SoundFrame& frame : frames)
            frame = {frame.left * gain, frame.right * gain};
        return frames;
    }

    std::atomic<float> volume = 1;
    std::atomic<std::int64_t> played = 0;

private:
    std::mutex _mutex;
    std::deque<SoundFrame> _waiting;
};

// Lives on the sound's thread, and keeps the device topped up from the passage.
class DeviceFeeder {
public:
    DeviceFeeder(const QAudioDevice& device, Passage& passage)
        : _sink(device, frameFormat()), _passage(passage) {
        _sink.setBufferSize(DEVICE_FRAMES * BYTES_PER_FRAME);
        _stream = _sink.start();
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.callOnTimeout([this] { topUp(); });
        _timer.start(TOP_UP_INTERVAL);
    }
    ~DeviceFeeder() { _sink.reset(); }
    DeviceFeeder(const DeviceFeeder&) = delete;
    DeviceFeeder& operator=(const DeviceFeeder&) = delete;

    bool isOpen() const { return _stream && _sink.state() != QAudio::StoppedState; }

private:
    void topUp() {
        const std::vector<SoundFrame> frames = _passage.take(_sink.bytesFree() / BYTES_PER_FRAME);
        _stream->write(reinterpret_cast<const char*>(frames.data()), std::ssize(frames) * BYTES_PER_FRAME);
        _handed += std::ssize(frames);
        _passage.played =
            std::min<std::int64_t>(_handed, _sink.processedUSecs() * FRAMES_PER_SECOND / 1'000'000);
    }

    QAudioSink _sink;
    QIODevice* _stream = nullptr;
    Passage& _passage;
    QTimer _timer;
    std::int64_t _handed = 0;
};

// The device is fed on a thread of its own, which a busy app's thread can't hold up.
class SoundThread final : public QThread {
public:
    SoundThread(const QAudioDevice& device, Passage& passage) : _device(device), _passage(passage) {}

    // Blocks until the device has answered.
    bool startFeeding() {
        start();
        return _opened.get_future().get();
    }

private:
    void run() override {
        const DeviceFeeder feeder(_device, _passage);
        _opened.set_value(feeder.isOpen());
        if (feeder.isOpen())
            exec();
    }

    const QAudioDevice _device;
    Passage& _passage;
    std::promise<bool> _opened;
};

class DeviceOutput final : public SoundOutput {
public:
    explicit DeviceOutput(const QAudioDevice& device) : _thread(device, _passage) {
        _isOpen = _thread.startFeeding();
    }
    ~DeviceOutput() override {
        _thread.quit();
        _thread.wait();
    }
    DeviceOutput(const DeviceOutput&) = delete;
    DeviceOutput& operator=(const DeviceOutput&) = delete;

    bool isOpen() const { return _isOpen; }

    std::int64_t framesFree() const override {
        return isOpen() ? FRAMES_AHEAD - (_written - framesPlayed()) : 0;
    }
    std::int64_t framesPlayed() const override { return _passage.played; }

    void write(std::span<const SoundFrame> frames) override {
        _passage.put(frames);
        _written += std::ssize(frames);
    }

    void setVolume(float volume) override { _passage.volume = volume; }

private:
    Passage _passage;
    SoundThread _thread;
    bool _isOpen = false;
    std::int64_t _written = 0;
};

QList<QAudioDevice> devices() {
    QList<QAudioDevice> all = QMediaDevices::audioOutputs();
    std::stable_partition(all.begin(), all.end(), std::mem_fn(&QAudioDevice::isDefault));
    return all;
}

} // namespace

void listSoundOutputs(QStringList& names) {
    for (const QAudioDevice& device : devices())
        names << device.description();
}

void openSoundOutput(const QString& name, std::unique_ptr<SoundOutput>& output) {
    const QList<QAudioDevice> all = devices();
    if (all.isEmpty())
        return;
    const auto named = std::ranges::find(all, name, &QAudioDevice::description);
    if (auto opened = std::make_unique<DeviceOutput>(named == all.end() ? all.front() : *named);
        opened->isOpen())
        output = std::move(opened);
}

} // namespace tessary
