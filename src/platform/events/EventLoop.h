// The app's one thread: how work gets onto it, and where errors stop.
#pragma once

#include "platform/events/Callback.h"

namespace tessary {

// Runs `work`. An exception out of it goes to the runtime as an uncaught error, and the app goes on.
// Everything that Qt calls directly (a signal, an input event) enters the app through this.
void runGuarded(const std::function<void()>& work);

// Runs the callback on the app's thread once the current handler has returned, in the order posted.
// May be called from any thread.
void post(Callback<> callback);

// Held for as long as something is under way that will answer by itself: a statement, a request, a
// decode. The virtual clock lets all of it finish before it moves on, so tests never sleep.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) : PendingWork() {}
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();

    // Runs the event loop until no more than `stalled` pieces of work are outstanding.
    static void settle(int stalled = 0);
};

} // namespace tessary
