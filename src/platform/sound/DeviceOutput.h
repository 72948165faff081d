// An output to a device of the machine's. The device is opened, fed and closed on a thread of the output's
// own, so that neither a busy app's thread nor a sound server that does not answer holds up the other.
#pragma once

#include "platform/sound/SoundOutput.h"

#include <functional>

namespace tessary {

// A device as the sound server gives it. Only the thread that opened it uses it.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    virtual std::int64_t framesFree() = 0;
    virtual void write(std::span<const SoundFrame> frames) = 0;
    // Of those written
    virtual std::int64_t framesPlayed() = 0;
    // It plays no more: the sound server has gone, or refused to open it.
    virtual bool hasFailed() = 0;
};

class DeviceOutput final : public SoundOutput {
public:
    // Runs on the sound's thread, and may take as long as the sound server does. Null when there is no
    // device, and the output then takes frames at the pace of the machine's clock.
    using Opener = std::function<std::unique_ptr<SoundDevice>()>;

    // Neither waits for the device.
    explicit DeviceOutput(Opener open);
    ~DeviceOutput() override;
    DeviceOutput(const DeviceOutput&) = delete;
    DeviceOutput& operator=(const DeviceOutput&) = delete;

    std::int64_t framesFree() override;
    double framesPlayed() override;
    void write(std::span<const SoundFrame> frames) override;
    void clear() override;
    void setVolume(float volume) override;
    void setSpeed(double speed) override;
    bool hasFailed() override;

    // All that the app's thread and the sound's thread share.
    struct Passage;

private:
    std::shared_ptr<Passage> _passage;
};

} // namespace tessary
