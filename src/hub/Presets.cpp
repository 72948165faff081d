/*
 * Holds two lists of presets and a single index that points into whichever list the mode selects.
 * Changes of list, mode or index end in `watchActivePatch`, which keeps the values-reset listener
 * on the preset that is active now. Moving the index, drawing the preset and bringing the amp into
 * step are separate steps, and `selectPatch` runs them in that order.
 */
#include "hub/Presets.h"

#include "core/util/search.h"
#include "hub/HubParts.h"

namespace tessary {
namespace {

// The name matters beyond display: a name that the amp sends unasked is taken only by a slot that
// still carries it.
PatchPtr unreadSlot(int slot) {
    return std::make_shared<Patch>(
        PatchRecord{}, PatchLabel{.number = slot, .name = UNSYNCED_PATCH_NAME, .artist = "", .track = ""});
}

// Each slot gets an object of its own, as a name read later is set on the object in place.
PatchList unreadSlots() {
    PatchList patches;
    for (int slot = 0; slot < AMP_SLOT_COUNT; ++slot)
        patches.push_back(unreadSlot(slot));
    return patches;
}

} // namespace

Presets::Presets(HubParts& hub) : _hub(hub), _zarnPatches(unreadSlots()) {}

void Presets::setPatchMode(PatchMode mode) {
    // Choosing the mode already in force does nothing, so a forced reload has to leave that mode
    // first.
    if (std::exchange(_patchMode, mode) == mode)
        return;
    const bool connected = _hub.connection.isConnectedToAmp();
    watchActivePatch();
    _hub.screen.patchModeChanged();
    if (connected)
        _hub.screen.showModeButton();
    _hub.screen.ReloadPatchScroller();
    if (!_libraryHasLoaded)
        return;
    if (connected)
        syncPatch(true);
    displayActivePatch();
}

void Presets::togglePatchMode() {
    if (_patchMode != PatchMode::None)
        setPatchMode(inAmpMode() ? PatchMode::TESSARY : PatchMode::ZARN);
}

void Presets::setLibrary(PatchList patches) {
    // Must come before the move, while the old list still holds the edited presets.
    keepUnsavedEdits(patches);
    _tessaryPatches = std::move(patches);
    // The amp plays a slot of its own, with whatever edits the guitarist has made to it.
    if (inAmpMode() && _libraryHasLoaded)
        return;
    // The helper ends in library mode, so amp mode, possible here only on the first load, has to
    // be put back.
    const PatchMode modeInForce = _patchMode;
    setPatchModeToTessaryAndForceReloadHelper();
    if (modeInForce == PatchMode::ZARN)
        setPatchMode(modeInForce);
    _hub.screen.libraryReloaded();
    // Set only after the mode switches above, so that on the first load they return before sending
    // anything to the amp.
    _libraryHasLoaded = true;
    displayActivePatch();
}

// Only the guitarist throws an edit away, whichever slot or mode it was left in. Under it lies what the
// library now stores for its slot, which is what the sync and the save dialog go by. When that is another
// version than the one that the edit was made on, such as another phone's save, the edit is measured against
// it from now on.
void Presets::keepUnsavedEdits(PatchList& reloaded) {
    for (const PatchPtr& edited : _tessaryPatches) {
        const std::optional<int> index =
            edited->isDirty() ? positionOf(reloaded, edited->id, &Patch::id) : std::nullopt;
        if (!index)
            continue;
        PatchPtr& stored = reloaded[*index];
        // With an edit made on version 3, a reloaded version 4 rebases the edit; a reloaded
        // version 3 only refreshes the stored record beneath it.
        if (stored->rowVersion != edited->rowVersion)
            edited->rebaseEditsOn(*stored);
        else
            static_cast<PatchRecord&>(*edited) = *stored;
        // The edited object itself goes into the new list, so pointers to it held elsewhere still
        // name the listed preset.
        stored = edited;
    }
}

void Presets::replacePatch(PatchMode list, int index, PatchPtr patch) {
    storePatch(list, index, std::move(patch));
    if (list == _patchMode)
        _hub.screen.ReloadPatchScroller();
}

// An index outside the list throws, through `at`.
void Presets::storePatch(PatchMode list, int index, PatchPtr patch) {
    (list == PatchMode::ZARN ? _zarnPatches : _tessaryPatches).at(index) = std::move(patch);
    if (list == _patchMode)
        watchActivePatch();
}

void Presets::showAmpSlots(const std::bitset<AMP_SLOT_COUNT>& stored) {
    if (!inAmpMode())
        return;
    _hub.screen.ReloadPatchScroller();
    if (stored[_activePatchIndex])
        displayActivePatch();
}

void Presets::forgetAmpSlot(int slot) {
    replacePatch(PatchMode::ZARN, slot, unreadSlot(slot));
}

void Presets::forgetAmpSlots() {
    _zarnPatches = unreadSlots();
    if (!inAmpMode())
        return;
    watchActivePatch();
    _hub.screen.ReloadPatchScroller();
    displayActivePatch();
}

// Null when the index lies past the end, as it can after a switch to a shorter list: index 4 in a
// list of three, or any index before the library loads.
PatchPtr Presets::activePatch() const {
    return _activePatchIndex < std::ssize(loadedPatches()) ? loadedPatches()[_activePatchIndex] : nullptr;
}

PatchPtr Presets::editablePatch() const {
    PatchPtr patch = activePatch();
    return patch && patch->isValid() ? patch : nullptr;
}

void Presets::setActivePatchIndex(int index) {
    if (index < 0 || index >= std::ssize(loadedPatches()))
        return;
    _activePatchIndex = index;
    watchActivePatch();
}

void Presets::selectPatch(int index, bool setPatchScrollerPos) {
    if (index == _activePatchIndex)
        return;
    setActivePatchIndex(index);
    displayActivePatch(setPatchScrollerPos);
    syncPatch(true);
}

void Presets::displayActivePatch(bool setPatchScrollerPos) {
    const PatchPtr patch = activePatch();
    if (!patch)
        return;
    // An unread slot passes null for the dials and raises no event, yet is still marked as
    // selected below.
    _hub.screen.layoutMainDials(patch->isValid() ? patch->preAmp() : nullptr);
    _hub.screen.setSelectedDevicesOfOpenPanels();
    if (patch->isValid())
        _hub.events.dispatchEvent(EVENT_PATCH_MAIN_DEVICE_UPDATED, patch.get());
    _hub.screen.setSelectedPatch(_activePatchIndex, setPatchScrollerPos);
}

void Presets::syncPatch(bool sendPatchNumberToZarn) {
    // The send ends amp mode when it finds the amp gone.
    if (inAmpMode() && sendPatchNumberToZarn) {
        // The slot is chosen first, so that the edits sent next land on top of it.
        _hub.midiOut.sendProgramChange(_activePatchIndex);
        if (const PatchPtr edited = editablePatch(); edited && edited->isDirty())
            _hub.midiOut.sendPatch(edited);
    }
    if (inAmpMode()) {
        _hub.queue.readAround(_activePatchIndex);
    } else {
        displayActivePatch();
        _hub.midiOut.sendPatch(activePatch());
    }
}

void Presets::setPatchModeToTessaryAndForceReloadHelper() {
    // `None` differs from the mode set next, so the switch runs in full even from library mode.
    _patchMode = PatchMode::None;
    setPatchMode(PatchMode::TESSARY);
}

// Compares objects, not indexes, so a replaced preset at the same index is noticed and an
// unchanged one doesn't get a second listener. `_watchedPatch` shares ownership, which keeps the
// old preset alive until its listener is removed, even when the list has dropped it.
void Presets::watchActivePatch() {
    if (_watchedPatch == activePatch())
        return;
    if (_watchedPatch)
        _watchedPatch->removeEventListeners(this);
    _watchedPatch = activePatch();
    if (_watchedPatch)
        _watchedPatch->addEventListener(PATCH_VALUES_RESET_EVENT, this, &Presets::patchValuesResetHandler);
}

void Presets::patchValuesResetHandler() {
    _hub.screen.refreshSavedValues();
}

} // namespace tessary
