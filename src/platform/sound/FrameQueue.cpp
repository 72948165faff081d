/*
 * Steps through the waiting frames by a fractional offset that grows by the speed, then erases the
 * frames passed and keeps the remainder for the next call.
 */
#include "platform/sound/FrameQueue.h"

#include <cmath>

namespace tessary {

void FrameQueue::clear() {
    _leftWhole += std::ssize(_waiting);
    _waiting.clear();
    _offset = 0;
}

std::vector<SoundFrame> FrameQueue::take(std::int64_t count, double speed, float volume) {
    std::vector<SoundFrame> frames;
    const auto size = static_cast<double>(_waiting.size());
    for (; std::ssize(frames) < count && _offset < size; _offset += speed) {
        const SoundFrame& frame = _waiting[static_cast<std::size_t>(_offset)];
        frames.push_back({frame.left * volume, frame.right * volume});
    }
    // With one frame waiting at speed 2, the offset ends at 2 but only 1 frame is erased; the 1
    // left over skips the next frame put.
    const auto done = static_cast<std::int64_t>(std::min(std::floor(_offset), size));
    _waiting.erase(_waiting.begin(), _waiting.begin() + done);
    _leftWhole += done;
    _offset -= static_cast<double>(done);
    return frames;
}

} // namespace tessary
