// The reads that the app has yet to get from the amp. One is asked for at a time, again and again, until its
// reply takes it out; one that is not answered after a few tries waits behind the others, and a disconnection
// leaves them all waiting. Whether an answer counts is decided here, where each request that went out is
// known, with what had changed on the amp by then.
#pragma once

#include "hub/AmpChanges.h"
#include "platform/time/Timer.h"

#include <deque>
#include <map>
#include <vector>

namespace tessary {

struct HubParts;

class PatchGetQueue : public Owner {
public:
    // An entry is a slot, or one of these.
    static constexpr int ACTIVE_PATCH = -1;
    static constexpr int namesFrom(int slot) { return FIRST_NAMES_ENTRY + slot; }
    // How long after a request the amp's answer to it may still come: the slowest amps answer 2.5 s late,
    // some with up to a second more, and some repeat their answers 1.5 s later.
    static constexpr Duration ANSWER_WINDOW = 6s;

    explicit PatchGetQueue(HubParts& hub) : _hub(hub) {}

    // At once, past the queue, if an amp is connected.
    void requestPatchFromZarn(int entry);

    void queuePatchGet(int entry);
    // A slot, or the active preset, that the app waits for: it goes ahead of the other reads and out at once,
    // and is asked for again like any other until it is answered.
    void readNow(int entry);
    // The answers that came meanwhile were dropped: the reads still queued are asked again.
    void answersLost();
    // Queues what is unread of a slot, its neighbours and all the names, and sets the queue going.
    void readAround(int slot);
    // Asks for the head, unless it has just done so. True when there is nothing to do.
    bool processPatchGetQueue();

    // False when the entry was not queued.
    bool remove(int entry);
    // What an answer to a read of a slot, of the active preset or of names is worth. The amp's answers carry
    // nothing that tells which request they answer, and may come late, out of order or twice: so an answer
    // may be that of any request for the entry still young enough to be answered, and counts only if it would
    // count for the oldest of them. One that counts takes its read out of the queue.
    struct Answer {
        enum class Verdict {
            // It tells what the slot stores, or what the amp plays, as it is.
            Counts,
            // It may have been asked for before a store into that slot, or before the amp was given something
            // else to play, which the app knows of. Then the read stays queued, to be asked again.
            Outdated,
            // No read awaits it: it may be a late copy of any earlier answer, and changes nothing.
            Unasked,
        };
        Verdict verdict;
        // When the oldest request that it may answer went out; the edits since may be missing from it.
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

    struct Request {
        TimePoint sentAt;
        AmpChanges::Mark mark;
    };
    // The requests for an entry that may still be answered, oldest first, and whether one of their answers
    // has been taken since the last of them.
    struct Read {
        std::deque<Request> requests;
        bool answered = false;

        // Those too old to be answered any more.
        void forgetTheLapsed();
    };

    bool changedSince(int entry, AmpChanges::Mark mark) const;
    void requestSent(int entry);
    void queueUnreadNames();
    bool headWasJustRequested() const;
    void handlePatchQueueTimerEvent();

    HubParts& _hub;
    std::vector<int> _patchGetQueue;
    // By entry, in the queue or past it.
    std::map<int, Read> _reads;
    // How often the head has been asked for in a row.
    int _headTries = 0;
    std::optional<int> _lastRequestedPatch;
    TimePoint _lastRequestDateTime;
    bool _processPatchGetQueueFlag = false;
    Timer _patchQueueTimer{this, &PatchGetQueue::handlePatchQueueTimerEvent};
};

} // namespace tessary
