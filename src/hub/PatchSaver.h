// What the save dialog's SAVE and UNDO do to the lists, the amp and the database.
#pragma once

#include "hub/PatchSave.h"

namespace tessary {

struct HubParts;

class PatchSaver : public Owner {
public:
    explicit PatchSaver(HubParts& hub) : _hub(hub) {}

    // By value: the dialog that asks may be gone before this returns.
    void savePatch(SaveRequest request, Callback<SaveResult> progress);
    // Shows the alert when no amp is connected.
    bool checkCanSaveToAmp() const;

    void undoEdits(const Patch& editedPatch);
    void lookUpAmpSlot(int slot);

    // Asked of each dump of a slot. False when a save has overtaken it, so that it holds what the slot held
    // before.
    bool acceptSlotDump(int slot);
    // The dump is in the list: it completes an undo of that slot.
    void slotDumpApplied(int slot);
    // What the amp said to a store into a slot.
    void ampAnsweredStore(int slot, bool stored);

private:
    struct LookUp {
        int slot;
        bool overtaken = false;
    };
    // A copy sent to the amp to store, and what it replaced in the app.
    struct AmpStore {
        int slot;
        PatchPtr copy;
        PatchPtr earlier;
        PatchPtr editedPatch;
        int earlierActiveIndex;
        bool alsoInLibrary;
    };

    void saveToAmp(const SaveRequest& request);
    // The copy's place in the library; missing when the save is refused.
    std::optional<int> saveToLibrary(const SaveRequest& request, const Callback<SaveResult>& progress);
    void saved(const PatchPtr& editedPatch, const Callback<SaveResult>& progress);
    void takeBack(const PatchPtr& copy, const PatchPtr& earlier, int earlierActiveIndex);
    void reloadPatch(const Patch& patch);
    void libraryPatchReloaded(const PatchPtr& patch);
    void completeUndo();
    void ampRefusedStore(const AmpStore& store);
    void keepEdits(const PatchPtr& editedPatch);

    HubParts& _hub;
    // Each is there until the amp has answered.
    std::optional<LookUp> _lookUp;
    std::optional<int> _slotBeingUndone;
    std::optional<AmpStore> _ampStore;
    // The preset whose read-back, after a store that the amp refused, would bring back what it held before
    // the edits.
    PatchPtr _keptEdits;
};

} // namespace tessary
