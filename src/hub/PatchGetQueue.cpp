#include "hub/PatchGetQueue.h"

#include "core/util/MidiUtil.h"
#include "core/util/util.h"
#include "hub/HubParts.h"

namespace tessary {
namespace {

constexpr auto TICK = 200ms;
constexpr auto MIN_REPEAT_INTERVAL = 250ms;
constexpr int NAMES_PER_REQUEST = 3;
// A slot that the amp never answers, or answers only with a dump that can't be read, must not hold up the
// rest.
constexpr int TRIES_AT_THE_HEAD = 3;

bool canSendNames(const DeviceInfo* amp) {
    return amp && std::pair(amp->FirmwareVerMaj, amp->FirmwareVerMin) >= std::pair(1, 3);
}

} // namespace

void PatchGetQueue::requestPatchFromZarn(int entry) {
    if (!_hub.connection.isConnectedToAmp() || entry < ACTIVE_PATCH || entry >= namesFrom(AMP_SLOT_COUNT))
        return;
    const Bytes request = entry == ACTIVE_PATCH ? MidiUtil::BuildSysExForGetActivePatch()
                          : entry < FIRST_NAMES_ENTRY
                              ? MidiUtil::BuildSysExForGetPatch(entry)
                              : MidiUtil::BuildSysExForGet3PatchNames(entry - FIRST_NAMES_ENTRY);
    requestSent(entry);
    _hub.midiOut.sendMidiMsgByteArray(request, true);
}

// A slot's dump and its name tell what the slot stores, which only a store changes. The active preset's tells
// what the amp plays, which a change of slot or a preset sent whole replaces; edits change it too, but they
// are control changes, which can be applied again over it.
bool PatchGetQueue::changedSince(int entry, AmpChanges::Mark mark) const {
    if (entry == ACTIVE_PATCH)
        return _hub.changes.loadedSince(mark);
    if (entry < FIRST_NAMES_ENTRY)
        return _hub.changes.storedSince(entry, mark);
    const int first = entry - FIRST_NAMES_ENTRY;
    for (int slot = first; slot < first + NAMES_PER_REQUEST; ++slot) {
        if (_hub.changes.storedSince(slot, mark))
            return true;
    }
    return false;
}

void PatchGetQueue::Read::forgetTheLapsed() {
    while (!requests.empty() && Clock::now() - requests.front().sentAt > ANSWER_WINDOW)
        requests.pop_front();
}

void PatchGetQueue::requestSent(int entry) {
    Read& read = _reads[entry];
    read.forgetTheLapsed();
    read.requests.push_back({Clock::now(), _hub.changes.now()});
    read.answered = false;
}

PatchGetQueue::Answer PatchGetQueue::takeAnswer(int entry) {
    using enum Answer::Verdict;
    const auto found = _reads.find(entry);
    if (found == _reads.end())
        return {Unasked};
    Read& read = found->second;
    read.forgetTheLapsed();
    if (read.requests.empty()) {
        _reads.erase(found);
        return {Unasked};
    }
    if (read.answered)
        return {Unasked};
    const AmpChanges::Mark askedAt = read.requests.front().mark;
    if (changedSince(entry, askedAt))
        return {Outdated, askedAt};
    read.answered = true;
    remove(entry);
    return {Counts, askedAt};
}

// The reads go on where they were; the requests already out may still be answered, and are weighed as any.
void PatchGetQueue::answersLost() {
    _lastRequestedPatch.reset();
    if (processPatchGetQueue())
        return;
    if (!_patchQueueTimer.running())
        _patchQueueTimer.start(TICK);
}

bool PatchGetQueue::remove(int entry) {
    if (entry == _lastRequestedPatch)
        _lastRequestedPatch.reset();
    return std::erase(_patchGetQueue, entry) > 0;
}

// A read of a preset goes ahead of the names: the slot that the amp plays must not wait for 34 of them.
void PatchGetQueue::queuePatchGet(int entry) {
    if (std::ranges::find(_patchGetQueue, entry) != _patchGetQueue.end())
        return;
    const auto names =
        std::ranges::find_if(_patchGetQueue, [](int queued) { return queued >= FIRST_NAMES_ENTRY; });
    _patchGetQueue.insert(entry < FIRST_NAMES_ENTRY ? names : _patchGetQueue.end(), entry);
}

void PatchGetQueue::readNow(int entry) {
    if (!_hub.connection.isConnectedToAmp() || entry < ACTIVE_PATCH || entry >= AMP_SLOT_COUNT)
        return;
    std::erase(_patchGetQueue, entry);
    _patchGetQueue.insert(_patchGetQueue.begin(), entry);
    _headTries = 1;
    _lastRequestedPatch = entry;
    _lastRequestDateTime = Clock::now();
    requestPatchFromZarn(entry);
    if (!_patchQueueTimer.running())
        _patchQueueTimer.start(TICK);
}

void PatchGetQueue::readAround(int slot) {
    for (const int step : {0, 1, -1}) {
        const int neighbour = util::posMod(slot + step, AMP_SLOT_COUNT);
        if (!_hub.presets.zarnPatches()[neighbour]->isValid())
            queuePatchGet(neighbour);
    }
    if (canSendNames(_hub.connection.connectedAmpInfo()))
        queueUnreadNames();
    processPatchGetQueue();
    if (!_patchQueueTimer.running())
        _patchQueueTimer.start(TICK);
}

bool PatchGetQueue::processPatchGetQueue() {
    if (headWasJustRequested())
        return false;
    if (_patchGetQueue.empty() || !_hub.connection.isConnectedToAmp())
        return true;
    const bool again = _patchGetQueue.front() == _lastRequestedPatch;
    if (again && _headTries >= TRIES_AT_THE_HEAD && _patchGetQueue.size() > 1)
        std::rotate(_patchGetQueue.begin(), _patchGetQueue.begin() + 1, _patchGetQueue.end());
    _headTries = _patchGetQueue.front() == _lastRequestedPatch ? _headTries + 1 : 1;
    _lastRequestedPatch = _patchGetQueue.front();
    _lastRequestDateTime = Clock::now();
    requestPatchFromZarn(_patchGetQueue.front());
    return false;
}

bool PatchGetQueue::awaitsNames() const {
    return std::ranges::any_of(_patchGetQueue, [](int entry) { return entry >= FIRST_NAMES_ENTRY; });
}

void PatchGetQueue::continueAfterDump() {
    if (!headWasJustRequested() && std::exchange(_processPatchGetQueueFlag, false))
        processPatchGetQueue();
}

void PatchGetQueue::replyHandled() {
    continueAfterDump();
    _patchQueueTimer.start(TICK);
}

// The last group starts early, so that it ends on the last slot.
void PatchGetQueue::queueUnreadNames() {
    for (int slot = 0; slot < AMP_SLOT_COUNT; slot += NAMES_PER_REQUEST) {
        if (_hub.presets.zarnPatches()[slot]->name() == UNSYNCED_PATCH_NAME)
            queuePatchGet(namesFrom(std::min(slot, AMP_SLOT_COUNT - NAMES_PER_REQUEST)));
    }
    _hub.syncIndicator.startAmpCount();
}

bool PatchGetQueue::headWasJustRequested() const {
    return !_patchGetQueue.empty() && _patchGetQueue.front() == _lastRequestedPatch &&
           Clock::now() - _lastRequestDateTime < MIN_REPEAT_INTERVAL;
}

void PatchGetQueue::handlePatchQueueTimerEvent() {
    if (processPatchGetQueue())
        _patchQueueTimer.stop();
}

} // namespace tessary
