#include "platform/display/Tween.h"

namespace tessary {
namespace {

constexpr Duration FRAME = 16ms;

} // namespace

void Tween::start(Motion motion, std::function<void(double)> step) {
    _motion = std::move(motion);
    _step = std::move(step);
    _startTime = Clock::now();
    awaitFrame();
}

void Tween::awaitFrame() {
    // All tweens step on one grid of times, so that together they cause one frame.
    const TimePoint now = Clock::now();
    _timer.startOnce(std::min(FRAME - now.time_since_epoch() % FRAME, _startTime + _motion.duration - now));
}

void Tween::advance() {
    const Duration elapsed = Clock::now() - _startTime;
    if (elapsed < _motion.duration) {
        awaitFrame();
        _step(_motion.easing.valueForProgress(1.0 * elapsed / _motion.duration));
        return;
    }
    const Callback<> onComplete = std::move(_motion.onComplete); // It may start this tween anew.
    _step(1);
    onComplete();
}

} // namespace tessary
