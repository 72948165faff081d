#include "hub/SysExReplies.h"

#include "core/util/MidiUtil.h"
#include "core/util/util.h"
#include "hub/HubParts.h"

namespace tessary {

SysExReplies::SysExReplies(HubParts& hub)
    : _hub(hub), _firmware({this, [this](ByteSpan message) { _hub.ane.sendMsg(message); }}, hub.log) {}

void SysExReplies::handleSysExMessage(ByteSpan message) {
    switch (MidiUtil::getSysExType(message)) {
    case SysExType::GET_DEVICE_INFO_REPLY:
        return _hub.connection.deviceInfoReceived(message);
    case SysExType::GET_DEVICE_BLUETOOTH_VER_REPLY:
        return _hub.connection.bluetoothVersionReceived(message);
    case SysExType::GET_PATCH_REPLY:
        return HandleMidiSysExPatchSet(message);
    case SysExType::GET_PATCH_NAME_REPLY:
        return namesReceived(message, 1);
    case SysExType::GET_3_PATCH_NAMES_REPLY:
        return namesReceived(message, 3);
    case SysExType::GET_9_PATCH_NAMES_REPLY:
        return namesReceived(message, 9);
    case SysExType::SET_PATCH_REPLY_OK:
        return storeAnswered(message, true);
    case SysExType::SET_PATCH_REPLY_ERROR:
        util::ShowAlert("There was an error sending the preset to ZARN.", "Error");
        return storeAnswered(message, false);
    case SysExType::FIRMWARE_UPDATE_REPLY_READY:
        return _firmware.readyReplyReceived(message);
    case SysExType::FIRMWARE_DATA_REPLY:
        if (_firmware.dataReplyReceived(message))
            _hub.events.dispatchEvent(EVENT_FIRMWARE_INSTALLATION_COMPLETE);
        return;
    case SysExType::INVALID:
    case SysExType::NOT_KESTRANE:
    case SysExType::UNRECOGNISED:
        return;
    }
}

// The answer to a preset sent to be played tells of no slot.
void SysExReplies::storeAnswered(ByteSpan reply, bool stored) {
    if (reply[COM_MIDI_SysExOffset_Command] == MidiCodes::SYSEX_COMMAND_PATCH_1_INDEXED)
        _hub.saver.ampAnsweredStore(MidiUtil::byteAt(reply, COM_MIDI_SysExOffset_PresetNumber), stored);
}

void SysExReplies::namesReceived(ByteSpan reply, int count) {
    const auto offsetOf = [](int name) { return COM_MIDI_SysExOffset_Name_Start + PATCH_NAME_LENGTH * name; };
    const int first = MidiUtil::byteAt(reply, COM_MIDI_SysExOffset_PresetNumber);
    if (reply.size() <= offsetOf(count) || first + count > AMP_SLOT_COUNT)
        return;
    // The app asks for names three at a time, so such a reply that is not awaited is a repeat.
    const bool isAnswer = count == 3;
    if (isAnswer && !_hub.queue.remove(PatchGetQueue::namesFrom(first)))
        return;
    for (int i = 0; i < count; ++i) {
        _hub.presets.zarnPatches()[first + i]->setName(
            *util::StringFromBytes(reply, offsetOf(i), PATCH_NAME_LENGTH));
        if (!isAnswer)
            _hub.queue.remove(PatchGetQueue::namesFrom(first + i));
    }
    _hub.syncIndicator.ampNamesRead(count, isAnswer && !_hub.queue.awaitsNames());
}

void SysExReplies::HandleMidiSysExPatchSet(ByteSpan dump) {
    const int slot = MidiUtil::byteAt(dump, COM_MIDI_SysExOffset_PresetNumber);
    if (dump.size() < PATCH_DUMP_LENGTH || slot >= AMP_SLOT_COUNT)
        return;
    const bool isActivePatch = dump[COM_MIDI_SysExOffset_Command] == MidiCodes::SYSEX_COMMAND_PATCH_1_ACTIVE;
    const int answeredEntry = isActivePatch ? PatchGetQueue::ACTIVE_PATCH : slot;
    const bool answersAsked = _hub.queue.takeAnswer(answeredEntry);
    if (!isActivePatch && !_hub.saver.acceptSlotDump(slot))
        return;
    const PatchPtr patch = MidiUtil::CreatePatchFromSysEx(dump, _hub.storage.catalogue());
    const bool answersQueued = _hub.queue.remove(answeredEntry);
    const SaveDialog* dialog = _hub.screen.patchEditor();
    if (patch->isValid() && dialog && !dialog->undoPressed)
        return showInSaveDialog(patch);

    if (!patch->isValid())
        logUnreadableDump(slot);
    else if (_hub.presets.inAmpMode() && (answersAsked || answersQueued || !isOlderThanTheEdits(*patch)))
        applyDump(patch, isActivePatch);
}

// A slow amp is asked again before it answers, and answers every copy. Only the first answer is awaited: a
// later one, like any dump that no read awaits, may hold what the amp had before the guitarist, or the amp's
// own knobs, changed the active preset, while the amp now plays the changes. Such a dump is dropped while the
// active preset has changed since it was chosen or last came in whole. A reply to a read still waiting is
// taken, and so is a dump that follows a change of slot.
bool SysExReplies::isOlderThanTheEdits(const Patch& dump) const {
    const Presets& presets = _hub.presets;
    return dump.number() == presets.activePatchIndex() && presets.activePatchChangedSinceChosen();
}

// The dialog shows the slot's name, and may have been opened for a slot that had not been read. But nothing
// moves under it: the top bar and the dials wait for it to close. A look at a slot must not cost the edits in
// it either, which the dialog may yet be closed without saving.
void SysExReplies::showInSaveDialog(const PatchPtr& patch) {
    _hub.queue.dumpApplied();
    Presets& presets = _hub.presets;
    const int slot = patch->number();
    const PatchPtr& stored = presets.zarnPatches()[slot];
    if (stored->isDirty())
        stored->setName(patch->name());
    else if (stored == presets.activePatch() && stored->isValid())
        _heldUnderDialog[slot] = {patch, stored};
    else
        presets.storePatch(PatchMode::ZARN, slot, patch);
    _arrivedUnderDialog.set(slot);
    _hub.screen.patchEditor()->presetLookUpResponse(slot);
}

void SysExReplies::saveDialogClosed() {
    Presets& presets = _hub.presets;
    for (const auto& [slot, held] : std::exchange(_heldUnderDialog, {})) {
        if (presets.zarnPatches()[slot] == held.replaces && !held.replaces->isDirty())
            presets.storePatch(PatchMode::ZARN, slot, held.dump);
    }
    if (const std::bitset<AMP_SLOT_COUNT> arrived = std::exchange(_arrivedUnderDialog, {}); arrived.any())
        presets.showAmpSlots(arrived);
}

void SysExReplies::applyDump(const PatchPtr& patch, bool isActivePatch) {
    Presets& presets = _hub.presets;
    presets.replacePatch(PatchMode::ZARN, patch->number(), patch);
    if (isActivePatch)
        presets.setActivePatchIndex(patch->number());
    if (presets.activePatch() == patch)
        presets.displayActivePatch();
    _hub.queue.dumpApplied();
    if (!isActivePatch)
        _hub.saver.slotDumpApplied(patch->number());
}

void SysExReplies::logUnreadableDump(int slot) {
    if (_loggedAsUnreadable[slot])
        return;
    _loggedAsUnreadable.set(slot);
    _hub.log.addLog(LOG_LEVEL_ERROR, "The amp sent a preset that can't be read.",
                    QString("Slot %1").arg(slot));
}

} // namespace tessary
