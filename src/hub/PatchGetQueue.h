// The reads that the app has yet to get from the amp. One is asked for at a time, again and again, until its
// reply takes it out; one that is not answered after a few tries waits behind the others, and a disconnection
// leaves them all waiting. Whether an answer counts is decided here, where each read is known from when it
// first went out.
#pragma once

#include "hub/AmpChanges.h"
#include "platform/time/Timer.h"

#include <map>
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
    // A slot that the app waits for: it goes ahead of the other reads and out at once, and is asked for again
    // like any other until it is answered.
    void readNow(int slot);
    // No answer to the reads sent so far will count: those still queued are asked again.
    void answersLost();
    // Queues what is unread of a slot, its neighbours and all the names, and sets the queue going.
    void readAround(int slot);
    // Asks for the head, unless it has just done so. True when there is nothing to do.
    bool processPatchGetQueue();

    // False when the entry was not queued.
    bool remove(int entry);
    // What a dump of a slot, or of the active preset, is worth. It takes its read out of the queue, unless it
    // answers a copy that went out before the read was asked anew.
    struct Answer {
        enum class Verdict {
            // It tells what the slot stores, or what the amp plays, as it is.
            Counts,
            // It went out before a store into that slot, or before the amp was given another preset to play,
            // which the app itself has made and knows.
            Outdated,
            // No read awaits it: it may be a late copy of any earlier answer.
            Unasked,
        };
        Verdict verdict;
        // When its read first went out; the edits since are missing from it.
        AmpChanges::Mark askedAt = 0;
    };
    Answer takeAnswer(int entry);
    void clear() { _patchGetQueue.clear(); }
    bool awaitsNames() const;

    // After a dump the next request follows at once; after any other reply it waits for the timer.
    void dumpApplied() { _processPatchGetQueueFlag = true; }
    void continueAfterDump();
    void replyHandled();

private:
    static constexpr int FIRST_NAMES_ENTRY = 100;

    // The copies of a read of a preset that have gone out and not been answered, and when the first of them
    // went out.
    struct Read {
        AmpChanges::Mark askedAt = 0;
        int copiesOut = 0;
        int outdatedCopies = 0;
    };

    bool changedSince(int entry, AmpChanges::Mark mark) const;
    void copySent(Read& read, int entry);
    void queueUnreadNames();
    bool headWasJustRequested() const;
    void handlePatchQueueTimerEvent();

    HubParts& _hub;
    std::vector<int> _patchGetQueue;
    // The reads of presets sent and not answered, in the queue or past it.
    std::map<int, Read> _awaited;
    // How often the head has been asked for in a row.
    int _headTries = 0;
    std::optional<int> _lastRequestedPatch;
    TimePoint _lastRequestDateTime;
    bool _processPatchGetQueueFlag = false;
    Timer _patchQueueTimer{this, &PatchGetQueue::handlePatchQueueTimerEvent};
};

} // namespace tessary
