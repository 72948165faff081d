/*
 * Keeps time without a loudspeaker: each call that reads or changes the queue first lets out the
 * frames due since the last one, so a new volume or speed touches only later frames.
 * `SoundSystem::open` falls back on this output.
 */
#include "platform/sound/SoundOutput.h"

namespace tessary {

std::int64_t SilentOutput::framesFree() {
    catchUp();
    return FRAMES_AHEAD - _queue.waiting();
}

double SilentOutput::framesPlayed() {
    catchUp();
    return _queue.left();
}

void SilentOutput::write(std::span<const SoundFrame> frames) {
    catchUp();
    _queue.put(frames);
}

void SilentOutput::clear() {
    catchUp();
    _queue.clear();
}

void SilentOutput::setVolume(float volume) {
    catchUp();
    _volume = volume;
}

void SilentOutput::setSpeed(double speed) {
    catchUp();
    _speed = speed;
}

void SilentOutput::catchUp() {
    const std::int64_t due = framesDue();
    hear(_queue.take(due - std::exchange(_framesLetOut, due), _speed, _volume));
}

void SilentOutput::skipTime() {
    _framesLetOut = framesDue();
}

std::int64_t SilentOutput::framesDue() const {
    // Counted from the start each time, so that roundings don't add up: 44 frames are due after 1
    // ms, and 441 after 10 ms, not 440.
    return (Clock::now() - _start) * FRAMES_PER_SECOND / 1s;
}

std::unique_ptr<SoundOutput> SoundSystem::open(const QString& name) {
    if (auto output = exists() ? current().openOutput(name) : nullptr)
        return output;
    return std::make_unique<SilentOutput>();
}

} // namespace tessary
