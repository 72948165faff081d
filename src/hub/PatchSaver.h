// What the save dialog's SAVE and UNDO do to the lists, the amp and the database.
#pragma once

#include "hub/AmpChanges.h"
#include "hub/PatchSave.h"
#include "platform/time/Timer.h"

#include <deque>
#include <set>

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

    // The dump is in the list: it completes an undo of that slot.
    void slotDumpApplied(int slot);
    // What the amp said to the oldest store that it has not answered yet. A reply that no store awaits
    // changes nothing. The replies carry nothing that tells which store they answer, and an amp may repeat
    // one: so a reply that says what one that came a moment ago said waits until that one's copies can have
    // come and gone. A reply that says otherwise can't be such a copy, and is taken at once.
    void ampAnsweredStore(bool stored);
    // The amp's answers to the stores so far were dropped: their slots are read again, and the edits stay.
    void answersLost();

private:
    // A copy sent to the amp to store, and what it replaced in the app.
    struct AmpStore {
        int slot;
        PatchPtr copy;
        PatchPtr earlier;
        PatchPtr editedPatch;
        int earlierActiveIndex;
        bool alsoInLibrary;
        // Once it had been sent.
        AmpChanges::Mark sentAt;
    };

    void saveToAmp(const SaveRequest& request);
    // The copy's place in the library; missing when the save is refused.
    std::optional<int> saveToLibrary(const SaveRequest& request, const Callback<SaveResult>& progress);
    void saved(const PatchPtr& editedPatch, const Callback<SaveResult>& progress,
               bool libraryAnswered = false);
    void takeBack(const PatchPtr& copy, const PatchPtr& earlier, int earlierActiveIndex);
    void reloadPatch(const Patch& patch);
    void libraryPatchReloaded(const PatchPtr& patch);
    void completeUndo();
    void takeStoreReply(bool stored);
    void takeHeldStoreReply();
    void ampRefusedStore(const AmpStore& store);
    void keepEdits(const AmpStore& store);

    HubParts& _hub;
    // Each is there until the amp has answered.
    std::optional<int> _slotBeingUndone;
    std::deque<AmpStore> _ampStores;
    struct StoreReply {
        bool stored;
        TimePoint cameAt;
    };
    std::optional<StoreReply> _lastStoreReply;
    std::optional<TimePoint> _repliesDroppedAt;
    std::optional<bool> _heldStoreReply;
    // Slots whose stores were answered close together: a reply may have been taken for another store's.
    std::set<int> _slotsInDoubt;
    Timer _heldStoreReplyTimer{this, &PatchSaver::takeHeldStoreReply};
    // Edited presets that are read back once the amp has answered every store; a refusal keeps their edits
    // instead.
    PatchList _readBacksAfterStores;
    // Edited presets whose store the amp refused before the library half of their save ended: they are not
    // read back.
    PatchList _editsKept;
};

} // namespace tessary
