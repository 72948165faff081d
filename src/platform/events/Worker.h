// A thread for slow work, so that no frame waits for it.
#pragma once

#include "platform/events/EventLoop.h"

#include <QThreadPool>

namespace tessary {

// Jobs run one at a time in the order given, and their results reach the app's thread in that order.
// The thread starts with the first job. Destruction waits for the jobs that are still queued.
class Worker {
public:
    Worker() {
        _pool.setMaxThreadCount(1);
        _pool.setExpiryTimeout(-1);
    }

    // The job must not throw, and must leave the app's objects alone.
    template <class Result>
    void run(std::function<Result()> job, Callback<Result> done) {
        _pool.start([job = std::move(job), done = std::move(done), pending = PendingWork()]() mutable {
            // Whatever the callback holds must die on the app's thread, so it is moved, not copied.
            post(std::move(done).bind(job()));
        });
    }

private:
    QThreadPool _pool;
};

} // namespace tessary
