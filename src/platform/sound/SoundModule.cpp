#include "platform/sound/SoundModule.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace tessary {
namespace {

constexpr std::int64_t BYTES_PER_FRAME = sizeof(SoundFrame);

QAudioFormat frameFormat() {
    QAudioFormat format;
    format.setSampleRate(FRAMES_PER_SECOND);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

class DeviceOutput final : public SoundOutput {
public:
    explicit DeviceOutput(const QAudioDevice& device) : _sink(device, frameFormat()) {
        _sink.setBufferSize(BUFFER_FRAMES * BYTES_PER_FRAME);
        _stream = _sink.start();
    }
    ~DeviceOutput() override { _sink.reset(); }

    bool isOpen() const { return _stream && _sink.state() != QAudio::StoppedState; }

    std::int64_t framesFree() const override { return isOpen() ? _sink.bytesFree() / BYTES_PER_FRAME : 0; }

    std::int64_t framesPlayed() const override {
        return std::min(_written, _sink.processedUSecs() * FRAMES_PER_SECOND / 1'000'000);
    }

    void write(std::span<const SoundFrame> frames) override {
        _stream->write(reinterpret_cast<const char*>(frames.data()), std::ssize(frames) * BYTES_PER_FRAME);
        _written += std::ssize(frames);
    }

private:
    QAudioSink _sink;
    QIODevice* _stream = nullptr;
    long long _written = 0;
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
