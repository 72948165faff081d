/*
 * Moves time by hand: calls that fall due run in order, and the work they start settles before the
 * next.
 */
#include "platform/time/VirtualClock.h"

#include "platform/events/EventLoop.h"

namespace tessary {

void VirtualClock::settle() const {
    PendingWork::settle(_stalledWork);
}

void VirtualClock::advance(Duration duration) {
    const TimePoint end = _now + duration;
    settle();
    while (nextDue() && *nextDue() <= end) {
        // A call scheduled for a moment already past runs at the present time, so time doesn't go
        // back.
        _now = std::max(_now, *nextDue());
        runNext();
        settle();
    }
    _now = end;
}

QDateTime VirtualClock::readDateTime() const {
    return _start.addMSecs(_now.time_since_epoch() / 1ms);
}

} // namespace tessary
