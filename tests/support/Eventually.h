// Waiting for what the virtual clock can't see coming: bytes from a real socket or port.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>
#include <functional>

namespace tessary::test {

// Runs the event loop until the condition holds. False when half a minute wasn't enough.
inline bool eventually(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    // The condition may depend on something that makes no event.
    QTimer lookAgain;
    lookAgain.start(10);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace tessary::test
