#include "hub/PatchSaver.h"

#include "core/sysExOffsets.h"
#include "core/util/search.h"
#include "core/util/util.h"
#include "hub/HubParts.h"
#include "services/TessaryService/SecureLocalSettings.h"

namespace tessary {
namespace {

// Stands in until the account service gives the saved preset a version of its own.
constexpr QLatin1String LOCAL_ROW_VERSION{"1234"};

PatchPtr copyForSlot(const SaveRequest& request, int slot) {
    PatchPtr copy = request.editedPatch->clone();
    copy->setName(request.title);
    copy->setNumber(slot);
    copy->ResetSavedDataFromCurrent();
    return copy;
}

PatchPtr copyForLibraryRow(const SaveRequest& request, const Patch& row) {
    PatchPtr copy = copyForSlot(request, row.number());
    copy->id = row.id;
    copy->isUploaded = false;
    copy->rowVersion = LOCAL_ROW_VERSION;
    copy->setModifiedUsing(SecureLocalSettings::GetTessaryDeviceName());
    for (QDateTime* date : {&copy->dateCreated, &copy->dateModified}) {
        if (!date->isValid())
            *date = Clock::dateTime();
    }
    return copy;
}

} // namespace

void PatchSaver::savePatch(SaveRequest request, Callback<SaveResult> progress) {
    if (!request.editedPatch->isValid() || (!request.ampSlot && !request.librarySlot))
        return progress(SaveResult::Refused);
    if (util::stripNonPrintableAscii(request.title) != request.title) {
        util::ShowAlert("Invalid characters removed from Preset Name.", "Please Re-save");
        return progress(SaveResult::InvalidTitle);
    }
    if (request.ampSlot && !checkCanSaveToAmp())
        return progress(SaveResult::NoAmp);
    std::erase(_editsKept, request.editedPatch);

    if (request.ampSlot) {
        saveToAmp(request);
        if (request.librarySlot)
            progress(SaveResult::StoredOnAmp);
        else
            saved(request.editedPatch, progress);
    }
    std::optional<int> libraryIndex;
    if (request.librarySlot) {
        libraryIndex = saveToLibrary(request, progress);
        if (!libraryIndex)
            return progress(SaveResult::Refused);
    }

    Presets& presets = _hub.presets;
    const int index =
        (presets.inAmpMode() ? request.ampSlot : libraryIndex).value_or(presets.activePatchIndex());
    if (presets.inAmpMode())
        _hub.midiOut.sendProgramChange(index);
    else if (libraryIndex)
        _hub.midiOut.sendPatch(presets.tessaryPatches()[index]);
    presets.setActivePatchIndex(index);
    presets.displayActivePatch();
}

bool PatchSaver::checkCanSaveToAmp() const {
    if (!_hub.connection.isConnectedToAmp())
        util::ShowAlert("No ZARN unit is connected.", "Cannot save to amp");
    return _hub.connection.isConnectedToAmp();
}

void PatchSaver::undoEdits(const Patch& editedPatch) {
    if (SaveDialog* dialog = _hub.screen.patchEditor())
        dialog->undoPressed = true;
    if (editedPatch.isLibraryPatch()) {
        reloadPatch(editedPatch);
    } else if (_hub.presets.inAmpMode()) {
        _slotBeingUndone = editedPatch.number();
        // If the amp plays the slot, it is to play what the slot stores again: the edits made so far count no
        // more. The amp may have gone to another slot under the dialog, whose edits stay.
        if (editedPatch.number() == _hub.presets.activePatchIndex())
            _hub.changes.slotLoaded();
        reloadPatch(editedPatch);
    } else {
        // The amp has gone. The slot is read afresh when it is back.
        _hub.presets.forgetAmpSlot(editedPatch.number());
        completeUndo();
    }
}

void PatchSaver::lookUpAmpSlot(int slot) {
    _hub.queue.readNow(slot);
}

void PatchSaver::slotDumpApplied(int slot) {
    if (_slotBeingUndone != slot)
        return;
    _slotBeingUndone.reset();
    completeUndo();
    if (slot == _hub.presets.activePatchIndex())
        _hub.midiOut.sendPatch(_hub.presets.activePatch());
}

void PatchSaver::completeUndo() {
    SaveDialog* dialog = _hub.screen.patchEditor();
    if (dialog && std::exchange(dialog->undoPressed, false))
        dialog->reloadPatchFromAmpHandler();
}

// The amp answers its stores in the order they were sent. A reply that no store awaits may still have copies
// on the way, so it is noted too. A held reply and one that says otherwise, with one store waiting, can't
// both answer it: the held one was the copy. With more waiting, the held one answers the first, and the other
// goes on as a reply of its own.
void PatchSaver::ampAnsweredStore(bool stored) {
    const std::optional<StoreReply> before = std::exchange(_lastStoreReply, StoreReply{stored, Clock::now()});
    if (_ampStores.empty())
        return;
    const auto recent = [](TimePoint then) { return Clock::now() - then < PatchGetQueue::ANSWER_WINDOW; };
    if ((before && recent(before->cameAt)) || (_repliesDroppedAt && recent(*_repliesDroppedAt))) {
        for (const AmpStore& store : _ampStores)
            _slotsInDoubt.insert(store.slot);
    }
    if (const std::optional<bool> held = std::exchange(_heldStoreReply, {})) {
        _heldStoreReplyTimer.stop();
        if (*held != stored && _ampStores.size() == 1)
            return takeStoreReply(stored);
        takeStoreReply(*held);
        if (_ampStores.empty())
            return;
    }
    if (before && before->stored == stored && recent(before->cameAt)) {
        _heldStoreReply = stored;
        _heldStoreReplyTimer.startOnce(before->cameAt + PatchGetQueue::ANSWER_WINDOW - Clock::now());
        return;
    }
    takeStoreReply(stored);
}

void PatchSaver::takeHeldStoreReply() {
    if (const std::optional<bool> held = std::exchange(_heldStoreReply, {}); held && !_ampStores.empty())
        takeStoreReply(*held);
}

// Once every store is answered, a slot whose store may have been given another's reply is read: its dump
// tells what it stores, and SAVE follows that.
void PatchSaver::takeStoreReply(bool stored) {
    const AmpStore store = std::move(_ampStores.front());
    _ampStores.pop_front();
    if (!stored)
        ampRefusedStore(store);
    if (_ampStores.empty()) {
        for (const PatchPtr& patch : std::exchange(_readBacksAfterStores, {}))
            reloadPatch(*patch);
        for (const int slot : std::exchange(_slotsInDoubt, {}))
            _hub.queue.readNow(slot);
    }
}

// Replies that the app never saw may have copies on the way, which can't be told from the next store's.
void PatchSaver::answersLost() {
    if (!_ampStores.empty())
        _repliesDroppedAt = Clock::now();
    _heldStoreReply.reset();
    _heldStoreReplyTimer.stop();
    for (const int slot : std::exchange(_slotsInDoubt, {}))
        _hub.queue.queuePatchGet(slot);
    for (const AmpStore& store : std::exchange(_ampStores, {}))
        _hub.queue.queuePatchGet(store.slot);
    _readBacksAfterStores.clear();
}

// The copy is stored in the slot, and sent to be played.
void PatchSaver::saveToAmp(const SaveRequest& request) {
    const int slot = *request.ampSlot;
    const PatchPtr copy = copyForSlot(request, slot);
    copy->id = 0;
    // Named as the slot will hold it, and as the amp says it plays it: eighteen letters, filled up with
    // blanks.
    copy->setName(request.title.leftJustified(PATCH_NAME_LENGTH, ' ', true));
    copy->ResetSavedDataFromCurrent();
    Presets& presets = _hub.presets;
    const PatchPtr earlier = presets.zarnPatches()[slot];
    presets.replacePatch(PatchMode::ZARN, slot, copy);
    // The slot needs reading no more: what it stores now is known.
    _hub.queue.remove(slot);
    _hub.changes.stored(slot);
    _hub.changes.presetLoaded();
    _ampStores.push_back({slot, copy, earlier, request.editedPatch, presets.activePatchIndex(),
                          request.librarySlot.has_value(), _hub.changes.now()});
    _hub.storage.deviceDAO()->savePatch(copy, {}, false, PatchMode::ZARN);
}

// The amp's slot holds what it held, so the app's does too; if the amp plays it and the app had not read it,
// it is read. The edits stay where the guitarist made them, with SAVE to try again, and go to the amp once
// more: the save's program change, or in library mode its read-back, took them off it. If the amp went on
// playing the slot, it plays what the slot stores with the edits made since the save; or, if the copy has
// been sent to be played again since, the copy as it is, which stays and is measured against the slot.
void PatchSaver::ampRefusedStore(const AmpStore& store) {
    util::ShowAlert("There was an error sending the preset to ZARN.", "Error");
    Presets& presets = _hub.presets;
    const PatchPtr activeBefore = presets.activePatch();
    const bool wentBack =
        activeBefore == store.copy && presets.activePatchIndex() != store.earlierActiveIndex;
    const bool copyPlays = activeBefore == store.copy && !wentBack && !_hub.changes.playsWhatTheSlotStores();
    if (presets.zarnPatches()[store.slot] == store.copy) {
        if (!copyPlays)
            presets.replacePatch(PatchMode::ZARN, store.slot, store.earlier);
        else if (store.earlier->isValid() && store.earlier->hasItsSavedModels())
            store.copy->takeSavedDataFrom(*store.earlier);
        else
            _hub.queue.readNow(store.slot);
    }
    // A library preset saved in the library too comes back from it with the edits.
    if (!store.alsoInLibrary || !store.editedPatch->isLibraryPatch())
        keepEdits(store);
    if (wentBack) {
        presets.setActivePatchIndex(store.earlierActiveIndex);
        _hub.midiOut.sendProgramChange(store.earlierActiveIndex);
    }
    const PatchPtr active = presets.activePatch();
    if (active != activeBefore)
        presets.displayActivePatch();
    if (active == store.copy && copyPlays)
        return;
    if (active && active->isDirty())
        _hub.midiOut.sendPatch(active);
    else if (active && !active->isValid())
        _hub.queue.readAround(presets.activePatchIndex());
    else if (activeBefore == store.copy && !wentBack)
        _hub.midiIn.applyAgain(_hub.changes.editsSinceLoad());
}

// The save's read-back is called off, or, if it is under way, the edits go back where they were: what the
// slot stores stays under them. A save to the library too may not have come to its read-back yet. Edits of an
// amp slot that has been saved to since have had their turn, and the copy that stays holds them too.
void PatchSaver::keepEdits(const AmpStore& store) {
    const PatchPtr& editedPatch = store.editedPatch;
    if (std::erase(_readBacksAfterStores, editedPatch) == 0 && store.alsoInLibrary)
        _editsKept.push_back(editedPatch);
    Presets& presets = _hub.presets;
    if (!editedPatch->isLibraryPatch()) {
        const int slot = editedPatch->number();
        const PatchPtr& held = presets.zarnPatches()[slot];
        if (held != editedPatch && held != store.copy && !_hub.changes.storedSince(slot, store.sentAt))
            presets.replacePatch(PatchMode::ZARN, slot, editedPatch);
        return;
    }
    const std::optional<int> index = positionOf(presets.tessaryPatches(), editedPatch->id, &Patch::id);
    if (index && presets.tessaryPatches()[*index] != editedPatch)
        presets.replacePatch(PatchMode::TESSARY, *index, editedPatch);
}

std::optional<int> PatchSaver::saveToLibrary(const SaveRequest& request,
                                             const Callback<SaveResult>& progress) {
    if (_hub.account.isSyncInProgress()) {
        util::ShowAlert("Sorry, but a sync with the My Kestrane server is in progress, please try again in a "
                        "few seconds.",
                        "Patch Cannot Be Saved");
        return std::nullopt;
    }
    const PatchList& library = _hub.presets.tessaryPatches();
    const std::optional<int> index = positionOf(library, *request.librarySlot, &Patch::number);
    if (!index || library[*index]->id <= 0) {
        util::ShowAlert("Sorry, there has been an error saving this patch. Please try again in a moment.",
                        "Patch Save Error");
        _hub.log.addLog(LOG_LEVEL_ERROR, "PatchEditor.onSavePatchTapHandler",
                        QString("Attempt to save patch with no id. Name-%1; Number==%2")
                            .arg(request.title, QString::number(*request.librarySlot)));
        return std::nullopt;
    }

    const PatchPtr earlier = library[*index];
    const PatchPtr copy = copyForLibraryRow(request, *earlier);
    // A preset of this slot that was read, or edited, before the slot's stored version was replaced, by
    // another phone's save for one, goes over that version only by the user's choice in the conflict screen.
    // Whichever path the save came by, the card's, the list's, or a dialog open across a sync, the versions
    // tell.
    const Patch& edited = *request.editedPatch;
    const bool overAnotherVersion = edited.id == earlier->id && (edited.editsPredateStoredVersion ||
                                                                 edited.rowVersion != earlier->rowVersion);
    copy->editsPredateStoredVersion = overAnotherVersion;
    const PatchConflict replaced{earlier->number(), earlier->name(), earlier->modifiedUsing(),
                                 earlier->dateModified};
    const auto completed =
        [=, this, activeIndex = _hub.presets.activePatchIndex()](const QueryResult<PatchPtr>& result) {
            if (result.ok() && overAnotherVersion)
                _hub.conflicts.recordConflict(replaced);
            if (result.ok())
                return saved(request.editedPatch, progress, true);
            takeBack(copy, earlier, activeIndex);
            util::ShowAlert("Sorry, there was an error saving your patch. Please try again.",
                            "Error Saving Patch");
            progress(SaveResult::Failed);
        };
    _hub.presets.replacePatch(PatchMode::TESSARY, *index, copy);
    _hub.storage.deviceDAO()->savePatch(copy, {this, completed}, false, PatchMode::TESSARY);
    return index;
}

// The edits live on in the copy, so the preset that they were made in goes back to what is stored for it. A
// read-back from the library, or one that follows the library's answer, waits until the amp has answered its
// stores, which it may refuse: so the order of the two answers changes nothing.
void PatchSaver::saved(const PatchPtr& editedPatch, const Callback<SaveResult>& progress,
                       bool libraryAnswered) {
    if ((libraryAnswered || editedPatch->isLibraryPatch()) && !_ampStores.empty())
        _readBacksAfterStores.push_back(editedPatch);
    else if (std::erase(_editsKept, editedPatch) == 0)
        reloadPatch(*editedPatch);
    if (_hub.presets.inLibraryMode())
        _hub.account.uploadPatchesOnly();
    progress(SaveResult::Saved);
}

// A copy that was never stored would look saved, and be uploaded.
void PatchSaver::takeBack(const PatchPtr& copy, const PatchPtr& earlier, int earlierActiveIndex) {
    Presets& presets = _hub.presets;
    const std::optional<int> index = positionOf(presets.tessaryPatches(), copy);
    if (!index)
        return;
    const bool wasActive = presets.activePatch() == copy;
    presets.replacePatch(PatchMode::TESSARY, *index, earlier);
    if (wasActive) {
        presets.setActivePatchIndex(earlierActiveIndex);
        presets.syncPatch(false);
    } else if (presets.inAmpMode() && presets.activePatch()->isDirty()) {
        // The save's program change has taken the edits off the amp.
        _hub.midiOut.sendPatch(presets.activePatch());
    }
}

void PatchSaver::reloadPatch(const Patch& patch) {
    // The mode may have changed under the dialog, so it doesn't tell where the preset is stored. The amp's
    // slot is read afresh, so that its answer replaces the edits; a copy saved in their place is already what
    // the slot stores.
    if (!patch.isLibraryPatch()) {
        const int slot = patch.number();
        if (_hub.presets.zarnPatches()[slot].get() != &patch)
            return;
        _hub.presets.forgetAmpSlot(slot);
        return _hub.queue.readNow(slot);
    }
    const auto loaded = [this](const QueryResult<PatchList>& found) {
        if (found.ok() && found.data.size() == 1)
            libraryPatchReloaded(found.data.front());
    };
    _hub.storage.deviceDAO()->getPatchById({this, loaded}, patch.id);
}

void PatchSaver::libraryPatchReloaded(const PatchPtr& patch) {
    Presets& presets = _hub.presets;
    if (const std::optional<int> index = positionOf(presets.tessaryPatches(), patch->id, &Patch::id))
        presets.replacePatch(PatchMode::TESSARY, *index, patch);
    completeUndo();
    if (presets.inLibraryMode())
        presets.syncPatch(false);
}

} // namespace tessary
