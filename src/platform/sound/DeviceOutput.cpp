#include "platform/sound/DeviceOutput.h"

#include <QThread>
#include <QTimer>

#include <atomic>
#include <deque>
#include <mutex>

namespace tessary {

// The sound's thread lets the frames out a few milliseconds at a time, applying the volume and the speed as
// they go. So a change of either is heard within the device's own short buffer.
struct DeviceOutput::Passage {
    std::mutex mutex;
    FrameQueue queue;

    std::atomic<float> volume = 1;
    std::atomic<double> speed = 1;
    std::atomic<double> played = 0;
    std::atomic<bool> failed = false;
    // The output is gone, and its device is to be closed.
    std::atomic<bool> dropped = false;
};

namespace {

using Passage = DeviceOutput::Passage;

// Well within what a device holds.
constexpr std::chrono::milliseconds TOP_UP_INTERVAL{5};

// Keeps the device topped up from the passage, and tells the frames that it has played from those written.
class Feeder {
public:
    Feeder(Passage& passage, SoundDevice* device) : _passage(passage), _device(device) {}

    // False once the device has failed.
    bool topUp() {
        if (_device && _device->hasFailed()) {
            _passage.failed = true;
            return false;
        }
        const double speed = _passage.speed;
        const std::int64_t room = this->room();
        std::vector<SoundFrame> frames;
        double firstFrame = 0;
        {
            const std::scoped_lock lock(_passage.mutex);
            firstFrame = _passage.queue.left();
            frames = _passage.queue.take(room, speed, _passage.volume);
        }
        if (!frames.empty())
            _runs.push_back({_handed, std::ssize(frames), firstFrame, speed});
        if (_device)
            _device->write(frames);
        // Without a device, time passes whether or not there is anything to hear.
        _handed += _device ? std::ssize(frames) : room;
        _passage.played = writtenFrameAt(_device ? std::min(_handed, _device->framesPlayed()) : _handed);
        return true;
    }

private:
    // Frames handed on in one go, at one speed.
    struct Run {
        std::int64_t start;
        std::int64_t length;
        double firstFrame;
        double speed;
    };

    std::int64_t room() const {
        if (_device)
            return _device->framesFree();
        return (std::chrono::steady_clock::now() - _start) * FRAMES_PER_SECOND / std::chrono::seconds(1) -
               _handed;
    }

    // Of the frames written, the one that the device's frame `played` comes from.
    double writtenFrameAt(std::int64_t played) {
        while (_runs.size() > 1 && _runs[1].start <= played)
            _runs.pop_front();
        if (_runs.empty())
            return _passage.played;
        const Run& run = _runs.front();
        return run.firstFrame +
               static_cast<double>(std::clamp(played - run.start, std::int64_t{0}, run.length)) * run.speed;
    }

    Passage& _passage;
    SoundDevice* const _device;
    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::int64_t _handed = 0;
    std::deque<Run> _runs;
};

// Keeps one device fed until its output is gone or the device fails, and then closes it.
class Feeding final : public QObject {
public:
    Feeding(std::shared_ptr<Passage> passage, std::unique_ptr<SoundDevice> device)
        : _passage(std::move(passage)), _device(std::move(device)), _feeder(*_passage, _device.get()) {
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.callOnTimeout(this, &Feeding::feed);
        _timer.start(TOP_UP_INTERVAL);
        feed();
    }

private:
    void feed() {
        if (_passage->dropped || !_feeder.topUp()) {
            _timer.stop();
            deleteLater();
        }
    }

    const std::shared_ptr<Passage> _passage;
    const std::unique_ptr<SoundDevice> _device;
    Feeder _feeder;
    QTimer _timer{this};
};

// Where every device is opened, fed and closed. The sound server's library connects again after a server has
// gone only for devices whose thread lives on, so this one lasts as long as the app.
QObject& soundThread() {
    static QObject* const context = [] {
        auto* thread = new QThread;
        auto* inThread = new QObject;
        inThread->moveToThread(thread);
        thread->start();
        return inThread;
    }();
    return *context;
}

} // namespace

DeviceOutput::DeviceOutput(Opener open) : _passage(std::make_shared<Passage>()) {
    QMetaObject::invokeMethod(&soundThread(), [passage = _passage, open = std::move(open)] {
        if (!passage->dropped)
            new Feeding(passage, open());
    });
}

DeviceOutput::~DeviceOutput() {
    _passage->dropped = true;
}

std::int64_t DeviceOutput::framesFree() {
    if (_passage->failed)
        return 0;
    const std::scoped_lock lock(_passage->mutex);
    return FRAMES_AHEAD - _passage->queue.waiting();
}

double DeviceOutput::framesPlayed() {
    return _passage->played;
}

void DeviceOutput::write(std::span<const SoundFrame> frames) {
    const std::scoped_lock lock(_passage->mutex);
    _passage->queue.put(frames);
}

void DeviceOutput::clear() {
    const std::scoped_lock lock(_passage->mutex);
    _passage->queue.clear();
}

void DeviceOutput::setVolume(float volume) {
    _passage->volume = volume;
}

void DeviceOutput::setSpeed(double speed) {
    _passage->speed = speed;
}

bool DeviceOutput::hasFailed() {
    return _passage->failed;
}

} // namespace tessary
