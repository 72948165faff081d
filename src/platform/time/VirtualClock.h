// A clock that only moves when it is told to, for tests and benchmarks.
#pragma once

#include "platform/time/Clock.h"

namespace tessary {

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(QDateTime start = QDateTime::currentDateTime()) : _start(std::move(start)) {}

    // Lets everything that is under way finish (statements, requests, posted calls) while time stands still.
    void settle() const;
    // Runs every call that falls due on the way at its exact time, and settles around each.
    void advance(Duration duration);

    // How long the app will do nothing by itself.
    Duration timeUntilNextCall() const { return nextDue().value_or(TimePoint::max()) - _now; }

    // How many pieces of work are known never to answer, such as a request to a stalled service.
    void setStalledWork(int count) { _stalledWork = count; }

private:
    TimePoint readNow() const override { return _now; }
    QDateTime readDateTime() const override;

    QDateTime _start;
    TimePoint _now;
    int _stalledWork = 0;
};

} // namespace tessary
