// The amp's slots and the library, the mode that chooses between them, and the active preset.
#pragma once

#include "core/enums/PatchMode.h"
#include "core/objects/Patch.h"

#include <bitset>

namespace tessary {

struct HubParts;

class Presets : public Owner, public ActivePatchSource {
public:
    explicit Presets(HubParts& hub);

    PatchMode patchMode() const { return _patchMode; }
    bool inAmpMode() const { return _patchMode == PatchMode::ZARN; }
    bool inLibraryMode() const { return _patchMode == PatchMode::TESSARY; }
    // The index stays, and a connected amp is brought to the preset that it now names.
    void setPatchMode(PatchMode mode);
    void togglePatchMode();

    const PatchList& zarnPatches() const { return _zarnPatches; }
    const PatchList& tessaryPatches() const { return _tessaryPatches; }
    const PatchList& loadedPatches() const { return inAmpMode() ? _zarnPatches : _tessaryPatches; }
    // In amp mode, once the library has first loaded, it only replaces the list: the amp and the screen stay.
    // Every preset with unsaved edits stays, the active one included.
    void setLibrary(PatchList patches);
    // The top bar follows; the dials wait for `displayActivePatch`.
    void replacePatch(PatchMode list, int index, PatchPtr patch);
    // The top bar waits too, for `showAmpSlots`.
    void storePatch(PatchMode list, int index, PatchPtr patch);
    // In amp mode the top bar takes in the amp's slots, and the dials the active one if it is among these.
    void showAmpSlots(const std::bitset<AMP_SLOT_COUNT>& stored);
    // The slot, or every slot, goes back to unread.
    void forgetAmpSlot(int slot);
    void forgetAmpSlots();

    int activePatchIndex() const { return _activePatchIndex; }
    PatchPtr activePatch() const override;
    // Null too while the active preset is a slot that has not been read.
    PatchPtr editablePatch() const;
    // Ignores an index outside the list.
    void setActivePatchIndex(int index);
    void selectPatch(int index, bool setPatchScrollerPos);
    void displayActivePatch(bool setPatchScrollerPos = true);
    // Brings the amp and the app into step on the active preset: a slot is read, a library preset is sent.
    // A slot that the app has kept edits of goes to the amp with them.
    void syncPatch(bool sendPatchNumberToZarn);

private:
    void keepUnsavedEdits(PatchList& reloaded);
    void setPatchModeToTessaryAndForceReloadHelper();
    void watchActivePatch();
    void patchValuesResetHandler();

    HubParts& _hub;
    PatchMode _patchMode = PatchMode::None;
    PatchList _zarnPatches;
    PatchList _tessaryPatches;
    int _activePatchIndex = 0;
    // Until the library has first loaded there are no dials, and a switch of mode shows and sends nothing.
    bool _libraryHasLoaded = false;
    PatchPtr _watchedPatch;
};

} // namespace tessary
