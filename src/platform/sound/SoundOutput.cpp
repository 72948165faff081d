#include "platform/sound/SoundOutput.h"

namespace tessary {

std::int64_t SilentOutput::framesPlayed() const {
    return std::min(_written, _framesBeforeRun + (Clock::now() - _runStart) * FRAMES_PER_SECOND / 1s);
}

void SilentOutput::write(std::span<const SoundFrame> frames) {
    if (framesPlayed() == _written) {
        _runStart = Clock::now();
        _framesBeforeRun = _written;
    }
    _written += std::ssize(frames);
}

std::unique_ptr<SoundOutput> SoundSystem::open(const QString& name) {
    if (auto output = exists() ? current().openOutput(name) : nullptr)
        return output;
    return std::make_unique<SilentOutput>();
}

} // namespace tessary
