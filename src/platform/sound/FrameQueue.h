// Frames on their way to a loudspeaker. The speed and the volume are applied only as the frames leave, so
// that a change of either is heard at once, however far ahead the frames were put.
#pragma once

#include "platform/sound/Sound.h"

#include <deque>
#include <span>
#include <vector>

namespace tessary {

class FrameQueue {
public:
    void put(std::span<const SoundFrame> frames) {
        _waiting.insert(_waiting.end(), frames.begin(), frames.end());
    }
    // Drops what waits, as if it had been heard in no time: the next frame put has the number of the first
    // put after the dropped ones.
    void clear();

    // Up to `count` frames to be heard next. A speed below 1 repeats frames, so the pitch falls with it.
    std::vector<SoundFrame> take(std::int64_t count, double speed, float volume);

    // How many of the frames put have left, or been dropped; a frame that is being repeated counts in part.
    double left() const { return static_cast<double>(_leftWhole) + _offset; }
    std::int64_t waiting() const { return std::ssize(_waiting); }

private:
    std::deque<SoundFrame> _waiting;
    std::int64_t _leftWhole = 0;
    // Into the first waiting frame
    double _offset = 0;
};

} // namespace tessary
