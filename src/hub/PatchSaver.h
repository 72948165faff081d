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
    // Closes the dialog if it waits for an undo, and says whether it did.
    bool completeUndo();

private:
    void saveToAmp(const SaveRequest& request);
    // The copy's place in the library; missing when the save is refused.
    std::optional<int> saveToLibrary(const SaveRequest& request, const Callback<SaveResult>& progress);
    void saved(const PatchPtr& editedPatch, const Callback<SaveResult>& progress);
    void takeBack(const PatchPtr& copy, const PatchPtr& earlier, int earlierActiveIndex);
    void reloadPatch(const Patch& patch);
    void libraryPatchReloaded(const PatchPtr& patch);

    HubParts& _hub;
};

} // namespace tessary
