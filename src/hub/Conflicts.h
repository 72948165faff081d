// The library slots that were edited in two places, as they were last read from the database.
#pragma once

#include "core/objects/PatchConflict.h"
#include "platform/events/Callback.h"

#include <vector>

namespace tessary {

struct HubParts;

class Conflicts : public Owner {
public:
    explicit Conflicts(HubParts& hub) : _hub(hub) {}

    const std::vector<PatchConflict>& patchConflicts() const { return _patchConflicts; }
    // Null when the slot has none.
    const PatchConflict* find(int slot) const;

    // Each ends by reading the list again.
    void getConflictPatchesFromDb();
    // One that this phone found by itself, which the account service knows nothing of.
    void recordConflict(const PatchConflict& conflict);
    void setPatchConflictsStatus(int startIndex, int endIndex, PatchConflictStatus newStatus);
    void deleteConflictsForSlot(int slot);

    void fireStatusEvent(bool force = false);

private:
    HubParts& _hub;
    std::vector<PatchConflict> _patchConflicts;
};

} // namespace tessary
