/*
 * Works through a queue of jobs against the account service. startNextJob takes the oldest job
 * once none is running and no confirmation is awaited; the client's events then carry it on, by
 * way of PatchUpload, to endWell or endBadly. A good end asks the service for a confirmation and
 * holds the queue until the answer, while a bad end moves on at once. Since _running and
 * _confirming block the queue, each way out of a job has to clear them.
 */
#include "services/TessaryService/PatchSyncManager.h"

#include "core/util/DateTimeUtil.h"
#include "core/util/util.h"
#include "services/TessaryService/PatchUpload.h"
#include "services/TessaryService/SecureLocalSettings.h"

#include <QScopeGuard>

#include <algorithm>

namespace tessary {

PatchSyncManager::PatchSyncManager(SyncedLibrary& library, LogSink& log, TessaryClient& client)
    : _library(library), _log(log), _client(client) {
    client.addEventListener(PatchesSavedEvent::PATCHES_SAVE_COMPLETE, this,
                            &PatchSyncManager::patchesSavedHandler);
    client.addEventListener(PatchesSavedEvent::PATCHES_SAVE_FAILED, this,
                            &PatchSyncManager::patchesSaveFailedHandler);
    // One handler serves both outcomes, because the event itself tells whether it failed.
    for (const auto* type :
         {&ServerSyncCheckEvent::SERVER_SYNC_TEST_COMPLETE, &ServerSyncCheckEvent::SERVER_SYNC_TEST_FAILED})
        client.addEventListener(*type, this, &PatchSyncManager::syncTestAnswered);
    for (const auto* type : {&ServerSyncCompleteEvent::SERVER_SYNC_CONFIRM_COMPLETE_OK,
                             &ServerSyncCompleteEvent::SERVER_SYNC_CONFIRM_COMPLETE_FAILED})
        client.addEventListener(*type, this, &PatchSyncManager::confirmationAnswered);
}

// Defined here because the unique_ptr needs the complete PatchUpload to destroy it.
PatchSyncManager::~PatchSyncManager() = default;

// Every type but FULL, NONE included, leads to an edits sync.
void PatchSyncManager::startPatchesSync(UploadSyncType syncType) {
    if (!isSyncInProgress())
        enqueue(syncType == UploadSyncType::FULL ? Job::FullSync : Job::EditsSync);
}

void PatchSyncManager::uploadPatchesOnly() {
    enqueue(Job::UploadOnly);
}

void PatchSyncManager::resetPatchesToFactoryPresets() {
    enqueue(Job::FactoryReset);
}

bool PatchSyncManager::isSyncInProgress() const {
    // Plain uploads are left out, so one that runs or waits does not stop startPatchesSync from
    // queueing a sync behind it.
    const auto counts = [](Job job) { return job != Job::UploadOnly; };
    return (_running && counts(*_running)) || std::ranges::any_of(_waiting, counts);
}

bool PatchSyncManager::isDueToSync() const {
    // Without a good end in this run a sync is due at once. After one at 12:00 the next is due
    // from 13:00 on.
    return !isSyncInProgress() &&
           (!_lastSyncDate.isValid() ||
            DateTimeUtil::addMins(MINS_UTIL_NEXT_SYNC_DUE, _lastSyncDate) <= Clock::dateTime());
}

void PatchSyncManager::enqueue(Job job) {
    _waiting.push_back(job);
    startNextJob();
}

void PatchSyncManager::startNextJob() {
    // A confirmation that the next upload overtook would vouch for presets that are not stored yet.
    if (_running || _confirming || _waiting.empty())
        return;
    // Set before anything is reported, so that a listener that adds a job in response only
    // lengthens the queue.
    _running = _waiting.front();
    _waiting.pop_front();
    if (_running == Job::FactoryReset) {
        report({.SyncEventType = SyncStatus::UPDATED,
                .Mode = PatchSyncManagerMode::MODE_FACTORY_RESET_IN_PROGRESS});
        _client.resetPatchesToFactoryPresets();
    } else {
        startUpload(_running == Job::FullSync ? UploadSyncType::FULL : UploadSyncType::EDITS);
    }
}

void PatchSyncManager::report(const PatchesSyncEvent& status) {
    util::timedTrace(syncStatuses.Text(status.SyncEventType));
    dispatchEvent(PatchesSyncEvent::PATCHES_SYNC_EVENT, status);
}

void PatchSyncManager::logFailure(const QString& handler, const MyKestraneEvent& failure) {
    _log.addLog(LOG_LEVEL_ERROR, "PatchSyncManager." + handler, failure.ErrorMessage);
}

void PatchSyncManager::startUpload(UploadSyncType syncType) {
    _library.resetCloudSyncCounts();
    report({.SyncEventType = SyncStatus::STARTED, .Mode = PatchSyncManagerMode::MODE_UPLOADING});
    _upload = std::make_unique<PatchUpload>(
        _library, _log,
        PatchUpload::Listener{.progressed = {this, &PatchSyncManager::report},
                              .ended = {this, [this](bool well) { well ? endWell() : endBadly(); }}});
    // Sent only once _upload is set, because patchesSavedHandler and patchesSaveFailedHandler find
    // the upload through it.
    _upload->send(_client, syncType);
}

void PatchSyncManager::patchesSavedHandler(const PatchesSavedEvent& event) {
    // Uploads and resets are answered by the same event, and _upload exists only during an upload,
    // which tells the two apart.
    if (_upload) {
        _upload->applyVerdicts(event.ConfirmationPatches);
    } else if (_running == Job::FactoryReset) {
        // No edit may go up over the factory presets that the sync is about to fetch.
        for (const PatchPtr& patch : _library.libraryPatches()) {
            // An edits upload passes over presets marked as uploaded. With an empty row version, a
            // conflict verdict on the slot does not open the dialog either.
            patch->isUploaded = true;
            patch->rowVersion = QString();
        }
        // The reset turns into a sync without clearing _running, so no waiting job can get in
        // between.
        _running = Job::EditsSync;
        startUpload(UploadSyncType::EDITS);
    }
}

void PatchSyncManager::patchesSaveFailedHandler(const PatchesSavedEvent& event) {
    if (_upload) {
        // The alert appears for the first failure only; later ones are just logged until endWell
        // clears the flag.
        if (!std::exchange(_syncFailMessageShown, true))
            util::ShowAlert(
                "Sorry, uploading presets to the MyKestrane service failed. Please try again later.",
                "Error Uploading Presets");
        logFailure("patchesUploadedToWebServiceErrorHandler", event);
        endBadly();
    } else if (_running == Job::FactoryReset) {
        logFailure("resetPatchesToFactoryPresetsErrorHandler", event);
        _running.reset();
        report({event, SyncStatus::FACTORY_PRESET_PATCHES_RESTORED_FAILED});
        startNextJob();
    }
}

void PatchSyncManager::endWell() {
    // PatchUpload::end makes this call, so the upload is destroyed while its own method is still
    // on the stack. It moves the callback out of itself first, and must not touch its members
    // afterwards.
    _upload.reset();
    _syncError = false;
    _syncFailMessageShown = false;
    // A plain upload that ends well sets this date too, and so postpones the next due sync.
    _lastSyncDate = Clock::dateTime();
    SecureLocalSettings::SetTessaryServiceLastSyncTimestamp(
        DateTimeUtil::getUniversalDateTimeString(_lastSyncDate));
    // Even if a listener throws: no sync could ever start again.
    const auto finish = qScopeGuard([this] {
        // Cleared after the report, unlike in endBadly: a job that a listener adds meanwhile
        // waits, and the confirmation goes out before it.
        _running.reset();
        confirmServerSyncComplete();
    });
    report({.SyncEventType = SyncStatus::FULL_SYNC_COMPLETED_OK});
}

void PatchSyncManager::endBadly() {
    _upload.reset();
    _syncError = true;
    // Cleared before the report, so a listener may ask for a new sync right away. The startNextJob
    // below then finds it running and does nothing.
    _running.reset();
    report({.SyncEventType = SyncStatus::COMPLETED_FAILED});
    startNextJob();
}

void PatchSyncManager::confirmServerSyncComplete() {
    _confirming = true;
    _client.confirmServerSyncComplete();
}

// A failed confirmation is only logged: the sync still counts as good, and the queue moves on.
void PatchSyncManager::confirmationAnswered(const ServerSyncCompleteEvent& event) {
    _confirming = false;
    if (event.failed())
        logFailure("confirmServerSyncCompleteErrorHandler", event);
    startNextJob();
}

// The test runs beside the queue and changes none of its state. A failure is reported as the same
// status, with the error text copied from the event.
void PatchSyncManager::syncTestAnswered(const ServerSyncCheckEvent& event) {
    if (event.failed())
        logFailure("serverCheckForSyncErrorHandler", event);
    PatchesSyncEvent status{event, SyncStatus::SERVER_SYNC_TEST};
    status.ServerSyncRequired = event.SyncTypeRequired;
    report(status);
}

} // namespace tessary
