#include "services/TessaryService/PatchUpload.h"

#include "core/util/search.h"
#include "core/util/util.h"
#include "services/TessaryService/CatalogueCheck.h"
#include "services/TessaryService/SecureLocalSettings.h"
#include "services/database/deviceDA.h"

#include <algorithm>

namespace tessary {
namespace {

constexpr int MAX_FAILED_SAVES = 5;

bool goesUp(const Patch& patch, PatchConflictStatus status, UploadSyncType syncType) {
    // What the guitarist is still trying out goes nowhere until it is saved: the service's verdict on it
    // would store it here, and hand it to the other phones. Nor does a save over a version that it was not
    // made on, whose conflict may not have been read yet.
    if (status == PatchConflictStatus::UNRESOLVED || patch.isDirty() || patch.editsPredateStoredVersion)
        return false;
    const bool carriesChoice = status != PatchConflictStatus::NONE;
    return !patch.isUploaded || syncType == UploadSyncType::FULL || carriesChoice;
}

} // namespace

void PatchUpload::send(TessaryClient& client, UploadSyncType syncType) {
    // The library may still be on its way from the database, at start-up and after a save.
    whenDatabaseHasAnswered([this, &client, syncType] {
        std::vector<PatchVM> selected = selectPatches(syncType);
        _listener.progressed({.SyncEventType = SyncStatus::UPDATED,
                              .Mode = PatchSyncManagerMode::MODE_UPLOADING,
                              .TotalToProcess = static_cast<int>(selected.size())});
        client.postPatchVMs(std::move(selected));
    });
}

std::vector<PatchVM> PatchUpload::selectPatches(UploadSyncType syncType) {
    std::vector<PatchVM> selected;
    for (const PatchPtr& patch : _library.libraryPatches()) {
        if (!patch->isUploaded && patch->modifiedUsing().trimmed().isEmpty())
            patch->setModifiedUsing(SecureLocalSettings::GetTessaryDeviceName());
        const PatchConflictStatus status = _library.getPatchConflictStatus(patch->number());
        if (!goesUp(*patch, status, syncType))
            continue;
        PatchVM& patchVM = selected.emplace_back(PatchVM::createFromPatch(*patch));
        patchVM.PatchConflictStatus = status;
        _sentBySlot.emplace(patchVM.Number, patchVM);
    }
    return selected;
}

PatchPtr PatchUpload::libraryPatch(int slot) const {
    const PatchPtr* found = findBy(_library.libraryPatches(), slot, &Patch::number);
    return found ? *found : nullptr;
}

// A verdict speaks only for what was sent, and the user may save a slot again at any moment.
bool PatchUpload::hasChangedSinceSent(const Patch& patch) const {
    const auto sent = _sentBySlot.find(patch.number());
    if (sent == _sentBySlot.end())
        return !patch.isUploaded;
    const PatchVM now = PatchVM::createFromPatch(patch);
    return now.Name.trimmed() != sent->second.Name.trimmed() ||
           now.PatchDeviceVMs != sent->second.PatchDeviceVMs;
}

void PatchUpload::applyVerdicts(std::vector<PatchVM> verdicts) {
    _verdicts = std::move(verdicts);
    for (const PatchVM& verdict : _verdicts)
        applyVerdict(verdict);
    if (_invalidCount == 0) {
        saveFrom(0);
        return;
    }
    // What the service did take is stored all the same, or the next upload would send it again with a row
    // version that the service has left behind.
    _savesOfVerdicts = _patchesToSave.size();
    util::ShowAlert(QString("Sorry, failed to upload %1 presets due to invalid Device and Parameter data")
                        .arg(_invalidCount),
                    "Invalid Data", {this, [this] { showConflictDialog(0); }});
}

void PatchUpload::applyVerdict(const PatchVM& verdict) {
    const QString& result = verdict.ServerSaveResult;
    const PatchPtr patch = libraryPatch(verdict.Number);
    if (result == PatchVM::ServerSaveErrorResultOk && patch) {
        acceptOwnVersion(patch, verdict);
    } else if (result == PatchVM::ServerSaveErrorResultNewUpdate && patch) {
        takeNewVersion(*patch, verdict);
    } else if (result == PatchVM::ServerSaveErrorResultUpdatedOnOtherDevice) {
        // A conflict in a slot that the library lacks could never be resolved.
        if (patch)
            recordConflict(verdict);
        _patchVMsWithSyncErrors.push_back(&verdict);
        withdrawSave(verdict.Number);
    } else if (result == PatchVM::ServerSaveErrorResultInvalidData) {
        withdrawSave(verdict.Number);
        ++_invalidCount;
    }
}

void PatchUpload::acceptOwnVersion(const PatchPtr& patch, const PatchVM& verdict) {
    if (!hasChangedSinceSent(*patch)) {
        patch->isUploaded = true;
        patch->rowVersion = verdict.RowVersion;
        _patchesToSave.push_back({patch});
    }
    if (verdict.PatchConflictStatus == PatchConflictStatus::KEEP_TESSARY)
        _library.deleteConflictsForSlot(verdict.Number);
}

void PatchUpload::takeNewVersion(const Patch& patch, const PatchVM& verdict) {
    const bool userChoseIt = verdict.PatchConflictStatus == PatchConflictStatus::KEEP_SERVER;
    if (hasChangedSinceSent(patch) || (_library.patchIsInConflict(verdict.Number) && !userChoseIt)) {
        recordConflict(verdict);
        return;
    }
    _patchesToSave.push_back({PatchVM::convertToPatch(patch.id, verdict), &verdict});
    if (userChoseIt)
        _library.deleteConflictsForSlot(verdict.Number);
}

void PatchUpload::withdrawSave(int slot) {
    const auto found =
        std::ranges::find(_patchesToSave, slot, [](const Save& save) { return save.patch->number(); });
    if (found != _patchesToSave.end()) {
        found->patch->isUploaded = false;
        _patchesToSave.erase(found);
    }
}

void PatchUpload::recordConflict(const PatchVM& verdict) {
    // The upload may be over by the time that the record is written.
    const auto written = [this, &library = _library, upload = lifetime()](const QueryResult<>& result) {
        if (result.ok())
            library.getConflictPatchesFromDb();
        else if (!upload.expired())
            _conflictWentUnrecorded = true;
    };
    deviceDA& dataAccess = _library.dataAccess();
    dataAccess.upsertPatchConflict(GetPatchConflictFromPatchVM(verdict), {&dataAccess, written});
}

void PatchUpload::showConflictDialog(std::size_t index) {
    PatchPtr patch;
    for (; index < _patchVMsWithSyncErrors.size(); ++index) {
        patch = libraryPatch(_patchVMsWithSyncErrors[index]->Number);
        if (patch && !patch->rowVersion.isEmpty())
            break;
        if (patch)
            patch->isUploaded = true;
    }
    if (index == _patchVMsWithSyncErrors.size()) {
        saveFrom(0);
        return;
    }

    const PatchVM* theirs = _patchVMsWithSyncErrors[index];
    const auto keep = [this, patch, index](const Save& save, const QString& choice) {
        // The user has decided about the slot as it is now.
        _sentBySlot[patch->number()] = PatchVM::createFromPatch(*patch);
        patch->isUploaded = save.serviceVersion != nullptr;
        _patchesToSave.push_back(save);
        logChoice(choice);
        showConflictDialog(index + 1);
    };
    const auto keepLocal = [=] {
        patch->rowVersion = theirs->RowVersion;
        keep({patch}, "User kept local patch");
    };
    const auto keepTheirs = [=] {
        keep({PatchVM::convertToPatch(patch->id, *theirs), theirs}, "User kept server patch");
    };
    const auto cancel = [this] {
        logChoice("User cancelled");
        _patchesToSave.erase(_patchesToSave.begin() + static_cast<std::ptrdiff_t>(_savesOfVerdicts),
                             _patchesToSave.end());
        saveFrom(0);
    };
    util::ShowAlertWithButtons(
        QString(R"(Preset %1 "%2" has been edited on "%3")")
            .arg(QString::number(patch->number()), patch->name().trimmed(), theirs->DeviceNameLastModified),
        QString("My Kestrane Sync Error %1/%2").arg(index + 1).arg(_patchVMsWithSyncErrors.size()),
        {{"Keep Local Preset", {this, keepLocal}},
         {"Keep Preset from " + theirs->DeviceNameLastModified, {this, keepTheirs}},
         {"Cancel Sync", {this, cancel}}});
}

void PatchUpload::logChoice(const QString& choice) {
    _log.addLog(LOG_LEVEL_INFO, "PatchSyncManager - Manual Sync Required", choice);
}

void PatchUpload::saveFrom(std::size_t index) {
    for (; index < _patchesToSave.size(); ++index) {
        _listener.progressed({.SyncEventType = SyncStatus::UPDATED,
                              .Mode = PatchSyncManagerMode::MODE_SAVING_PATCHES,
                              .CurrentIndex = static_cast<int>(index),
                              .TotalToProcess = static_cast<int>(_patchesToSave.size())});
        const Save& save = _patchesToSave[index];
        const PatchPtr current = libraryPatch(save.patch->number());
        if (current && hasChangedSinceSent(*current)) {
            if (save.serviceVersion)
                recordConflict(*save.serviceVersion);
        } else if (save.serviceVersion && !fitToCatalogue(*save.patch, _library.catalogue())) {
            _log.addLog(LOG_LEVEL_ERROR, "PatchSyncManager - A preset from the service is not valid",
                        QString("Slot %1").arg(save.patch->number()));
            if (!goesOnAfterFailedSave())
                return;
        } else {
            const auto saved = [this, index](const QueryResult<PatchPtr>& result) {
                if (result.ok() || goesOnAfterFailedSave())
                    saveFrom(index + 1);
            };
            _library.dataAccess().savePatch(save.patch, {this, saved}, save.patch->isUploaded,
                                            PatchMode::TESSARY);
            return;
        }
    }
    whenDatabaseHasAnswered([this] { finishSaves(); });
}

bool PatchUpload::goesOnAfterFailedSave() {
    if (++_patchSaveErrorCount <= MAX_FAILED_SAVES)
        return true;
    util::ShowAlert("Sorry, the sync has failed. Please try again soon.", "Errors Saving Presets");
    end(false);
    return false;
}

void PatchUpload::finishSaves() {
    if (!_patchesToSave.empty())
        _library.getPatchesFromDb();
    // A good end is confirmed, after which the service never sends these versions again. Its listeners find
    // the library and the conflicts up to date.
    whenDatabaseHasAnswered(
        [this] { end(_invalidCount == 0 && _patchSaveErrorCount == 0 && !_conflictWentUnrecorded); });
}

// The database answers in order, so the answer to any read shows that everything before it is through.
void PatchUpload::whenDatabaseHasAnswered(std::function<void()> next) {
    _library.dataAccess().getAllConflictPatches({this, std::move(next)});
}

void PatchUpload::end(bool well) {
    std::exchange(_listener.ended, {})(well);
}

} // namespace tessary
