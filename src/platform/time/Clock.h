// The one clock that timers, tweens, touch times and "now" all read.
#pragma once

#include "platform/Current.h"
#include "platform/events/Callback.h"

#include <QDateTime>

#include <chrono>
#include <map>
#include <optional>

namespace tessary {

using namespace std::chrono_literals;

using Duration = std::chrono::microseconds;
using TimePoint = std::chrono::time_point<std::chrono::steady_clock, Duration>;

class Clock : public Current<Clock> {
public:
    // Names a scheduled call. Calls that are due at the same time run in the order they were scheduled.
    using Ticket = std::pair<TimePoint, std::uint64_t>;

    virtual ~Clock() = default;

    // For measuring: it never goes back.
    static TimePoint now() { return current().readNow(); }
    // For showing and storing: the local date and time.
    static QDateTime dateTime() { return current().readDateTime(); }

    Ticket schedule(TimePoint due, Callback<> callback);
    void cancel(Ticket ticket);

protected:
    std::optional<TimePoint> nextDue() const;
    void runNext();

private:
    virtual TimePoint readNow() const = 0;
    virtual QDateTime readDateTime() const = 0;
    virtual void scheduleChanged() {}

    std::map<Ticket, Callback<>> _scheduled;
    std::uint64_t _ticketsIssued = 0;
};

} // namespace tessary
