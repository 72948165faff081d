// What a preset sync needs of the hub: the library, its conflicts and the way to the database.
#pragma once

#include "core/enums/PatchConflictStatus.h"
#include "core/objects/Catalogue.h"
#include "core/objects/Patch.h"

namespace tessary {

class deviceDA;

class SyncedLibrary {
public:
    virtual ~SyncedLibrary() = default;

    virtual const PatchList& libraryPatches() const = 0;
    virtual const Catalogue& catalogue() const = 0;
    virtual deviceDA& dataAccess() = 0;
    // Reads the library again.
    virtual void getPatchesFromDb() = 0;

    // NONE for a slot without a record.
    virtual PatchConflictStatus getPatchConflictStatus(int slot) const = 0;
    bool patchIsInConflict(int slot) const {
        return getPatchConflictStatus(slot) != PatchConflictStatus::NONE;
    }
    virtual void deleteConflictsForSlot(int slot) = 0;
    // Reads the conflict records again.
    virtual void getConflictPatchesFromDb() = 0;

    // An upload is starting: the sync indicator's cloud count and total go back to 0.
    virtual void resetCloudSyncCounts() = 0;
};

} // namespace tessary
