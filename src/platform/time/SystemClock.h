// The clock of the running app: the machine's own time.
#pragma once

#include "platform/time/Clock.h"

#include <QTimer>

namespace tessary {

class SystemClock final : public Clock {
public:
    SystemClock();

private:
    TimePoint readNow() const override;
    QDateTime readDateTime() const override { return QDateTime::currentDateTime(); }
    void scheduleChanged() override;
    void wake();

    QTimer _alarm;
    std::optional<TimePoint> _alarmTime;
};

} // namespace tessary
