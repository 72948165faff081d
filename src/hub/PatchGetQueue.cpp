#include "hub/PatchGetQueue.h"

#include "core/util/MidiUtil.h"
#include "core/util/util.h"
#include "hub/HubParts.h"

namespace tessary {
namespace {

constexpr auto TICK = 200ms;
constexpr auto MIN_REPEAT_INTERVAL = 250ms;
constexpr int NAMES_PER_REQUEST = 3;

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
    if (entry < FIRST_NAMES_ENTRY)
        _unanswered.insert(entry);
    _hub.midiOut.sendMidiMsgByteArray(request, true);
}

void PatchGetQueue::queuePatchGet(int entry) {
    if (std::ranges::find(_patchGetQueue, entry) == _patchGetQueue.end())
        _patchGetQueue.push_back(entry);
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
