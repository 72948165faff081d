#include "platform/time/Timer.h"

namespace tessary {

void Timer::start(Duration interval) {
    startOnce(interval);
    _interval = interval;
}

void Timer::startOnce(Duration delay) {
    stop();
    _interval.reset();
    arm(Clock::now() + delay);
}

void Timer::stop() {
    if (_ticket && Clock::exists())
        Clock::current().cancel(*_ticket);
    _ticket.reset();
}

void Timer::arm(TimePoint due) {
    _ticket = Clock::current().schedule(due, {this, &Timer::fire});
}

void Timer::fire() {
    const TimePoint due = std::exchange(_ticket, std::nullopt)->first;
    if (_interval && _callback) {
        // Ticks keep their beat, but those missed during a stall are not made up for.
        const TimePoint next = due + *_interval;
        arm(next > Clock::now() ? next : Clock::now() + *_interval);
    }
    const Callback<> callback = _callback; // It may destroy this timer.
    callback();
}

} // namespace tessary
