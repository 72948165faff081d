// Moves something from one state to another over time, on the app's clock.
#pragma once

#include "platform/time/Timer.h"

#include <QEasingCurve>

namespace tessary {

namespace Easing {

inline constexpr auto linear = QEasingCurve::Linear;
inline constexpr auto easeOut = QEasingCurve::OutCubic;
inline constexpr auto easeInOut = QEasingCurve::InOutCubic;
inline constexpr auto easeOutBounce = QEasingCurve::OutBounce;
inline constexpr auto easeOutBack = QEasingCurve::OutBack;
inline constexpr auto quadraticIn = QEasingCurve::InQuad;
inline constexpr auto quadraticOut = QEasingCurve::OutQuad;

} // namespace Easing

struct Motion {
    Duration duration;
    QEasingCurve easing = Easing::quadraticOut;
    // Not called when the tween is stopped or replaced.
    Callback<> onComplete;
};

// Starting a tween that is running replaces what it was doing.
class Tween : public Owner {
public:
    // `step` gets the eased progress each frame, and exactly 1 at the end.
    void start(Motion motion, std::function<void(double)> step);
    void stop() { _timer.stop(); }
    bool running() const { return _timer.running(); }

private:
    void awaitFrame();
    void advance();

    Motion _motion{};
    std::function<void(double)> _step;
    TimePoint _startTime;
    Timer _timer{this, &Tween::advance};
};

} // namespace tessary
