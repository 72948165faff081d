/*
 * Moves a strip by finger or by timer and tells of each move with MOVED. A release leads into a
 * fling or a snap, a fling ends in a snap, and a snap ends in CHOSEN, at once for a tapped tile or
 * after an idle wait. Fling and snap share `_ticks`, which hold() clears between them.
 */
#include "screens/UI/CoverFlowMotion.h"

#include <cmath>

namespace tessary {
namespace {

// Speeds are pixels a second.
constexpr double SPEED_PER_PIXEL_OF_STEP = 20;
constexpr double FLING_SPEED = 50;
constexpr double STOP_SPEED = 10;
constexpr double SPIN_DECAY_RATE = 0.96;
constexpr double SPIN_FRICTION = 5;
constexpr Duration SPIN_INTERVAL = 25ms;
constexpr int MAX_SPIN_STEPS = 100;

constexpr int REPOSITION_STEPS = 8;
constexpr Duration REPOSITION_INTERVAL = 30ms;
constexpr Duration TAP_REPOSITION_INTERVAL = 1ms;
constexpr Duration IDLE_TIMEOUT = 500ms;

} // namespace

void CoverFlowMotion::hold() {
    for (Timer* timer : {&_spinTimer, &_snapTimer, &_idleTimer})
        timer->stop();
    _speed = 0;
    _ticks = 0;
}

void CoverFlowMotion::drag(double step) {
    // A last step of 3 pixels gives 60, enough for a fling; 2 pixels give 40 and so a snap.
    _speed = step * SPEED_PER_PIXEL_OF_STEP;
    moveTo(_strip.tileOffset() + step / _tileLength);
}

void CoverFlowMotion::release() {
    if (std::abs(_speed) > FLING_SPEED)
        _spinTimer.start(SPIN_INTERVAL);
    else
        reposition();
}

void CoverFlowMotion::reposition() {
    startSnap(_strip.tileOffsetInt(), false);
}

void CoverFlowMotion::repositionToTargetIndex(int tile) {
    startSnap(_strip.tileOffsetForIndex(tile), true);
}

void CoverFlowMotion::startSnap(int target, bool toTappedTile) {
    hold();
    _snap = {target, (target - _strip.tileOffset()) / REPOSITION_STEPS, toTappedTile};
    if (!_snapInterval)
        _snapInterval = toTappedTile ? TAP_REPOSITION_INTERVAL : REPOSITION_INTERVAL;
    _snapTimer.start(*_snapInterval);
}

void CoverFlowMotion::spinTick() {
    // A speed of 200 drops to 187 and moves the strip by 4.675 pixels in this tick.
    _speed = _speed * SPIN_DECAY_RATE - std::copysign(SPIN_FRICTION, _speed);
    moveTo(_strip.tileOffset() + _speed * (1.0 * SPIN_INTERVAL / 1s) / _tileLength);
    if (++_ticks == MAX_SPIN_STEPS || std::abs(_speed) < STOP_SPEED)
        reposition();
}

void CoverFlowMotion::snapTick() {
    // Seven ticks move by an eighth of the way; the last one sets the target itself, so no
    // rounding error is left.
    if (++_ticks < REPOSITION_STEPS) {
        moveTo(_strip.tileOffset() + _snap.step);
        return;
    }
    // Has to come before the idle timer is started, as hold() would stop that too.
    hold();
    moveTo(_snap.target);
    dispatchEvent(REPOSITIONED);
    if (_snap.toTappedTile)
        dispatchEvent(CHOSEN);
    else
        _idleTimer.startOnce(IDLE_TIMEOUT);
}

void CoverFlowMotion::moveTo(double offset) {
    _strip.setTileOffset(offset);
    dispatchEvent(MOVED);
}

} // namespace tessary
