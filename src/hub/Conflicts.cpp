#include "hub/Conflicts.h"

#include "core/util/search.h"
#include "hub/HubParts.h"
#include "services/TessaryService/SecureLocalSettings.h"
#include "services/TessaryService/TessaryClient.h"

namespace tessary {

const PatchConflict* Conflicts::find(int slot) const {
    return findBy(_patchConflicts, slot, &PatchConflict::slot);
}

void Conflicts::getConflictPatchesFromDb() {
    const auto loaded = [this](const QueryResult<std::vector<PatchConflict>>& conflicts) {
        if (!conflicts.ok())
            return;
        _patchConflicts = conflicts.data;
        fireStatusEvent();
    };
    if (deviceDA* dao = _hub.storage.deviceDAO())
        dao->getAllConflictPatches({this, loaded});
}

// The read goes in behind the write, so that whatever reads the list after this finds the slot in conflict.
void Conflicts::recordConflict(const PatchConflict& conflict) {
    if (deviceDA* dao = _hub.storage.deviceDAO()) {
        dao->upsertPatchConflict(conflict, {});
        getConflictPatchesFromDb();
    }
}

// The database keeps the order. Naming every slot now keeps a reload on the way from shifting the places.
void Conflicts::setPatchConflictsStatus(int startIndex, int endIndex, PatchConflictStatus newStatus) {
    if (startIndex < 0)
        return;
    const int last = std::max(startIndex, endIndex);
    for (int index = startIndex; index <= last && index < std::ssize(_patchConflicts); ++index) {
        const QueryResultHandler<> reload{this, &Conflicts::getConflictPatchesFromDb};
        _hub.storage.deviceDAO()->setPatchConflictStatus(_patchConflicts[index].slot, newStatus,
                                                         index == last ? reload : QueryResultHandler<>());
    }
}

void Conflicts::deleteConflictsForSlot(int slot) {
    if (const PatchConflict* conflict = find(slot))
        _hub.storage.deviceDAO()->deletePatchConflict(*conflict,
                                                      {this, &Conflicts::getConflictPatchesFromDb});
}

// A user who is not logged in, having logged out or failed to, gets nothing from other phones.
void Conflicts::fireStatusEvent(bool force) {
    const bool loggedIn = !SecureLocalSettings::GetTessaryServiceUsername().isEmpty() &&
                          TessaryClient::userHasValidAuthStored();
    const bool needsAttention = force || !_patchConflicts.empty() || !loggedIn;
    _hub.events.dispatchEvent(needsAttention ? EVENT_CONFLICTS_EXIST : EVENT_NO_CONFLICTS_REMAINING);
}

} // namespace tessary
