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

// Bytes 7 and 8 say what the reply is, whatever follows them: a reply to a store answers the store that
// waits, which tells of a refusal. A preset sent to be played is awaited by nothing.
void SysExReplies::storeAnswered(ByteSpan reply, bool stored) {
    if (reply[COM_MIDI_SysExOffset_Command] == MidiCodes::SYSEX_COMMAND_PATCH_1_INDEXED)
        _hub.saver.ampAnsweredStore(stored);
    else if (!stored)
        util::ShowAlert("There was an error sending the preset to ZARN.", "Error");
}

void SysExReplies::namesReceived(ByteSpan reply, int count) {
    const auto offsetOf = [](int name) { return COM_MIDI_SysExOffset_Name_Start + PATCH_NAME_LENGTH * name; };
    const int first = MidiUtil::byteAt(reply, COM_MIDI_SysExOffset_PresetNumber);
    if (reply.size() <= offsetOf(count) || first + count > AMP_SLOT_COUNT)
        return;
    // The app asks for names three at a time, so such a reply that is not awaited is a repeat. Other replies
    // are asked for by nobody, and name only the slots whose names the app does not know. A name says what
    // the slot stores, which the app knows whole of a slot that it has read, maybe with edits over it.
    const bool isAnswer = count == 3;
    if (isAnswer && _hub.queue.takeAnswer(PatchGetQueue::namesFrom(first)).verdict !=
                        PatchGetQueue::Answer::Verdict::Counts)
        return;
    for (int i = 0; i < count; ++i) {
        const PatchPtr& slot = _hub.presets.zarnPatches()[first + i];
        if (slot->isValid() || (!isAnswer && slot->name() != UNSYNCED_PATCH_NAME))
            continue;
        slot->setName(*util::StringFromBytes(reply, offsetOf(i), PATCH_NAME_LENGTH));
        if (!isAnswer)
            _hub.queue.remove(PatchGetQueue::namesFrom(first + i));
    }
    _hub.syncIndicator.ampNamesRead(count, isAnswer && !_hub.queue.awaitsNames());
}

// The queue, which sent the read, decides whether the dump counts.
void SysExReplies::HandleMidiSysExPatchSet(ByteSpan dump) {
    const int slot = MidiUtil::byteAt(dump, COM_MIDI_SysExOffset_PresetNumber);
    if (dump.size() < PATCH_DUMP_LENGTH || slot >= AMP_SLOT_COUNT)
        return;
    const bool isActivePatch = dump[COM_MIDI_SysExOffset_Command] == MidiCodes::SYSEX_COMMAND_PATCH_1_ACTIVE;
    const PatchGetQueue::Answer answer =
        _hub.queue.takeAnswer(isActivePatch ? PatchGetQueue::ACTIVE_PATCH : slot);
    if (answer.verdict != PatchGetQueue::Answer::Verdict::Counts)
        return;
    const PatchPtr patch = MidiUtil::CreatePatchFromSysEx(dump, _hub.storage.catalogue());
    if (!patch->isValid())
        return logUnreadableDump(slot);
    const SaveDialog* dialog = _hub.screen.patchEditor();
    if (dialog && !dialog->undoPressed && isActivePatch) {
        _hub.queue.dumpApplied();
        _playedUnderDialog = {patch, answer.askedAt};
        return;
    }
    if (dialog && !dialog->undoPressed)
        return showInSaveDialog(patch);
    if (!_hub.presets.inAmpMode())
        return;
    if (isActivePatch)
        applyActiveDump(patch, answer.askedAt);
    else
        applySlotDump(patch);
    _hub.queue.dumpApplied();
}

// The dialog shows the slot's name, and may have been opened for a slot that had not been read; a preset with
// edits keeps its own, which is the one that the amp plays. But nothing moves under it: a dump of the slot
// that the amp plays, or of one with edits, waits for it to close. A look at a slot must not cost the edits
// in it either, which the dialog may yet be closed without saving.
void SysExReplies::showInSaveDialog(const PatchPtr& patch) {
    _hub.queue.dumpApplied();
    Presets& presets = _hub.presets;
    const int slot = patch->number();
    const PatchPtr& stored = presets.zarnPatches()[slot];
    const bool isPlayed = presets.inAmpMode() && slot == presets.activePatchIndex();
    if (stored->isDirty() || isPlayed) {
        if (!stored->isValid())
            stored->setName(patch->name());
        _heldUnderDialog[slot] = {patch, stored};
    } else {
        presets.storePatch(PatchMode::ZARN, slot, patch);
    }
    _arrivedUnderDialog.set(slot);
    _hub.screen.patchEditor()->presetLookUpResponse(slot);
}

void SysExReplies::saveDialogClosed() {
    Presets& presets = _hub.presets;
    for (const auto& [slot, held] : std::exchange(_heldUnderDialog, {})) {
        if (presets.zarnPatches()[slot] != held.replaces)
            continue;
        if (presets.inAmpMode())
            applySlotDump(held.dump);
        else if (!held.replaces->isDirty())
            presets.storePatch(PatchMode::ZARN, slot, held.dump);
    }
    // Unless the amp has been given something else to play since it was asked.
    if (const std::optional<PlayedDump> played = std::exchange(_playedUnderDialog, {});
        played && presets.inAmpMode() && !_hub.changes.loadedSince(played->askedAt))
        applyActiveDump(played->dump, played->askedAt);
    if (const std::bitset<AMP_SLOT_COUNT> arrived = std::exchange(_arrivedUnderDialog, {}); arrived.any())
        presets.showAmpSlots(arrived);
}

// What the amp plays. What the slot stores stays under it where the app knows it, so that SAVE shows the
// difference; otherwise the slot is read. A preset whose edits changed a model lacks the saved values of the
// model before, so it can't tell either. The edits made since the read went out are missing from the answer,
// and are applied again; then this is what the amp plays.
void SysExReplies::applyActiveDump(const PatchPtr& played, AmpChanges::Mark askedAt) {
    Presets& presets = _hub.presets;
    const int slot = played->number();
    const PatchPtr known = presets.zarnPatches()[slot];
    const bool slotIsKnown = known->isValid() && known->hasItsSavedModels();
    if (slotIsKnown)
        played->takeSavedDataFrom(*known);
    presets.replacePatch(PatchMode::ZARN, slot, played);
    presets.setActivePatchIndex(slot);
    presets.displayActivePatch();
    _hub.midiIn.applyAgain(_hub.changes.editsSince(askedAt));
    _hub.changes.presetLoaded();
    if (!slotIsKnown) {
        _hub.queue.queuePatchGet(slot);
        _hub.queue.readAround(slot);
    }
}

// What the slot stores. Where the app has kept edits of the slot, or the amp plays a preset that the app
// knows whole, what the app knows stays over it, and SAVE shows the difference. Otherwise it is taken whole:
// if the amp plays it, with the edits made since it was loaded applied again.
void SysExReplies::applySlotDump(const PatchPtr& stored) {
    Presets& presets = _hub.presets;
    const int slot = stored->number();
    const PatchPtr known = presets.zarnPatches()[slot];
    const bool isActive = slot == presets.activePatchIndex();
    const bool knownOverIt = isActive ? !_hub.changes.playsWhatTheSlotStores() : known->isDirty();
    if (known->isValid() && knownOverIt) {
        known->takeSavedDataFrom(*stored);
    } else {
        presets.replacePatch(PatchMode::ZARN, slot, stored);
        if (isActive) {
            presets.displayActivePatch();
            _hub.midiIn.applyAgain(_hub.changes.editsSinceLoad());
        }
    }
    _hub.saver.slotDumpApplied(slot);
}

void SysExReplies::logUnreadableDump(int slot) {
    if (_loggedAsUnreadable[slot])
        return;
    _loggedAsUnreadable.set(slot);
    _hub.log.addLog(LOG_LEVEL_ERROR, "The amp sent a preset that can't be read.",
                    QString("Slot %1").arg(slot));
}

} // namespace tessary
