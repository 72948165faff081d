/*
 * Keeps scheduled calls in a map ordered by due time and then by ticket number, so the first entry
 * is the next to run.
 */
#include "platform/time/Clock.h"

#include "platform/events/EventLoop.h"

namespace tessary {

Clock::Ticket Clock::schedule(TimePoint due, Callback<> callback) {
    const Ticket ticket{due, _ticketsIssued++};
    _scheduled.emplace(ticket, std::move(callback));
    scheduleChanged();
    return ticket;
}

void Clock::cancel(Ticket ticket) {
    _scheduled.erase(ticket);
    scheduleChanged();
}

std::optional<TimePoint> Clock::nextDue() const {
    if (_scheduled.empty())
        return std::nullopt;
    return _scheduled.begin()->first.first;
}

void Clock::runNext() {
    // The entry leaves the map before its callback runs, so the callback can schedule and cancel
    // freely. Needs at least one scheduled call.
    const auto next = _scheduled.extract(_scheduled.begin());
    runGuarded(std::cref(next.mapped()));
}

} // namespace tessary
