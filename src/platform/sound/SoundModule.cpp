#include "platform/sound/SoundModule.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace tessary {
namespace {

constexpr std::int64_t BYTES_PER_FRAME = sizeof(SoundFrame);
// What the device itself is handed ahead. The volume and the speed are applied before it, so this is how late
// a change of either is heard; the frames written ahead wait in front of it.
constexpr std::int64_t DEVICE_FRAMES = 2048;

QAudioFormat frameFormat() {
    QAudioFormat format;
    format.setSampleRate(FRAMES_PER_SECOND);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

class MachineDevice final : public SoundDevice {
public:
    explicit MachineDevice(const QAudioDevice& device) : _sink(device, frameFormat()) {
        _sink.setBufferSize(DEVICE_FRAMES * BYTES_PER_FRAME);
        _stream = _sink.start();
    }
    ~MachineDevice() override { _sink.reset(); }
    MachineDevice(const MachineDevice&) = delete;
    MachineDevice& operator=(const MachineDevice&) = delete;

    std::int64_t framesFree() override { return _sink.bytesFree() / BYTES_PER_FRAME; }

    void write(std::span<const SoundFrame> frames) override {
        _stream->write(reinterpret_cast<const char*>(frames.data()), std::ssize(frames) * BYTES_PER_FRAME);
    }

    std::int64_t framesPlayed() override { return _sink.processedUSecs() * FRAMES_PER_SECOND / 1'000'000; }

    // A sink stops by itself only when its stream has broken.
    bool hasFailed() override { return !_stream || _sink.state() == QAudio::StoppedState; }

private:
    QAudioSink _sink;
    QIODevice* _stream = nullptr;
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

void openSoundDevice(const QString& name, std::unique_ptr<SoundDevice>& device) {
    const QList<QAudioDevice> all = devices();
    if (all.isEmpty())
        return;
    const auto named = std::ranges::find(all, name, &QAudioDevice::description);
    device = std::make_unique<MachineDevice>(named == all.end() ? all.front() : *named);
}

} // namespace tessary
