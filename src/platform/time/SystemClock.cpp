#include "platform/time/SystemClock.h"

namespace tessary {

SystemClock::SystemClock() {
    _alarm.setSingleShot(true);
    _alarm.setTimerType(Qt::PreciseTimer);
    _alarm.callOnTimeout([this] { wake(); });
}

TimePoint SystemClock::readNow() const {
    return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
}

void SystemClock::scheduleChanged() {
    if (_alarmTime == nextDue())
        return;
    _alarmTime = nextDue();
    if (_alarmTime)
        _alarm.start(std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(*_alarmTime - readNow())));
    else
        _alarm.stop();
}

void SystemClock::wake() {
    _alarmTime.reset();
    // Calls that fall due meanwhile wait for the next turn, so that input and drawing get theirs.
    const TimePoint woken = readNow();
    while (nextDue() && *nextDue() <= woken)
        runNext();
    scheduleChanged();
}

} // namespace tessary
