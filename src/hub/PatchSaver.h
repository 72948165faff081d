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

private:
    struct LookUp {
        int slot;
        bool overtaken = false;
    };

    void saveToAmp(const SaveRequest& request);
    // The copy's place in the library; missing when the save is refused.
    std::optional<int> saveToLibrary(const SaveRequest& request, const Callback<SaveResult>& progress);
    void saved(const PatchPtr& editedPatch, const Callback<SaveResult>& progress);
    void takeBack(const PatchPtr& copy, const PatchPtr& earlier, int earlierActiveIndex);
    void reloadPatch(const Patch& patch);
    void libraryPatchReloaded(const PatchPtr& patch);
    void completeUndo();

    HubParts& _hub;
    // Each is there until the amp has answered.
    std::optional<LookUp> _lookUp;
    std::optional<int> _slotBeingUndone;
};

} // namespace tessary
