/*
 * Queues work for the app's thread, catches what it throws, and counts what is outstanding. Each
 * posted callback carries a `PendingWork`, so `settle` also waits for callbacks that are queued
 * but have not run.
 */
#include "platform/events/EventLoop.h"

#include "platform/runtime/Runtime.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <atomic>

namespace tessary {
namespace {

std::atomic<int> pendingCount = 0;
std::atomic<int> settlingCount = 0;

void report(const UncaughtError& error) {
    qWarning("Uncaught error: %s", qUtf8Printable(error.message.value_or("unknown")));
    if (Runtime::exists())
        Runtime::current().dispatchEvent(Runtime::UNCAUGHT_ERROR, error);
}

} // namespace

void runGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        report({QString::fromUtf8(error.what())});
    } catch (...) {
        // Something other than a standard exception has no message, and is logged as "unknown".
        report({});
    }
}

void post(Callback<> callback) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [callback = std::move(callback), pending = PendingWork()] { runGuarded(std::cref(callback)); },
        Qt::QueuedConnection);
}

PendingWork::PendingWork() {
    ++pendingCount;
}

PendingWork::~PendingWork() {
    --pendingCount;
    // Without this, `settle` could go on waiting for an event after the last work has ended.
    if (settlingCount > 0)
        QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())->wakeUp();
}

void PendingWork::settle(int stalled) {
    // Raised before `pendingCount` is read, while the destructor lowers that count before reading
    // this one. So work ending on another thread is either seen by the loop or wakes it.
    ++settlingCount;
    QCoreApplication::processEvents();
    while (pendingCount > stalled)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    --settlingCount;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tessary
