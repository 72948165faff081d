// The reads that the app has yet to get from the amp. One is asked for at a time, again and again, until its
// reply takes it out; a disconnection leaves them waiting.
#pragma once

#include "platform/time/Timer.h"

#include <set>
#include <vector>

namespace tessary {

struct HubParts;

class PatchGetQueue : public Owner {
public:
    // An entry is a slot, or one of these.
    static constexpr int ACTIVE_PATCH = -1;
    static constexpr int namesFrom(int slot) { return FIRST_NAMES_ENTRY + slot; }

    explicit PatchGetQueue(HubParts& hub) : _hub(hub) {}

    // At once, past the queue, if an amp is connected.
    void requestPatchFromZarn(int entry);
    void requestActivePatchFromZarn() { requestPatchFromZarn(ACTIVE_PATCH); }

    void queuePatchGet(int entry);
    // Queues what is unread of a slot, its neighbours and all the names, and sets the queue going.
    void readAround(int slot);
    // Asks for the head, unless it has just done so. True when there is nothing to do.
    bool processPatchGetQueue();

    // False when the entry was not queued.
    bool remove(int entry) { return std::erase(_patchGetQueue, entry) > 0; }
    // True for the first dump to come since the amp was asked for that slot, or for the active preset,
    // in the queue or past it.
    bool takeAnswer(int entry) { return _unanswered.erase(entry) > 0; }
    void clear() { _patchGetQueue.clear(); }
    bool awaitsNames() const;

    // After a dump the next request follows at once; after any other reply it waits for the timer.
    void dumpApplied() { _processPatchGetQueueFlag = true; }
    void continueAfterDump();
    void replyHandled();

private:
    static constexpr int FIRST_NAMES_ENTRY = 100;

    void queueUnreadNames();
    bool headWasJustRequested() const;
    void handlePatchQueueTimerEvent();

    HubParts& _hub;
    std::vector<int> _patchGetQueue;
    std::set<int> _unanswered;
    std::optional<int> _lastRequestedPatch;
    TimePoint _lastRequestDateTime;
    bool _processPatchGetQueueFlag = false;
    Timer _patchQueueTimer{this, &PatchGetQueue::handlePatchQueueTimerEvent};
};

} // namespace tessary
