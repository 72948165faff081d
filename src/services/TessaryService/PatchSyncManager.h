// Keeps the phone's preset library and the account service's copy in step.
#pragma once

#include "services/TessaryService/Events/PatchesSyncEvent.h"
#include "services/TessaryService/SyncedLibrary.h"
#include "services/TessaryService/TessaryClient.h"

#include <deque>

namespace tessary {

class PatchUpload;

// Uploads and resets run one at a time, in the order asked for. Progress goes out as PATCHES_SYNC_EVENT.
class PatchSyncManager : public EventDispatcher {
public:
    static constexpr int MINS_UTIL_NEXT_SYNC_DUE = 60;

    PatchSyncManager(SyncedLibrary& library, LogSink& log, TessaryClient& client);
    ~PatchSyncManager() override;

    // Does nothing while a sync is in progress.
    void startPatchesSync(UploadSyncType syncType = UploadSyncType::EDITS);
    // The same as an edits sync, but it doesn't count as a sync in progress.
    void uploadPatchesOnly();
    // Resets the service's copy, and then fetches it with a sync.
    void resetPatchesToFactoryPresets();
    void startServerSyncTest() { _client.serverSyncTest(); }

    // A sync or a reset is running, or waiting for its turn.
    bool isSyncInProgress() const;
    bool isDueToSync() const;
    // Invalid until a sync has ended well in this run.
    const QDateTime& lastSyncDate() const { return _lastSyncDate; }
    // The last sync ended badly.
    bool syncError() const { return _syncError; }

private:
    enum class Job { UploadOnly, EditsSync, FullSync, FactoryReset };

    void enqueue(Job job);
    void startNextJob();
    void report(const PatchesSyncEvent& status);
    void logFailure(const QString& handler, const MyKestraneEvent& failure);

    void startUpload(UploadSyncType syncType);
    void patchesSavedHandler(const PatchesSavedEvent& event);
    void patchesSaveFailedHandler(const PatchesSavedEvent& event);
    void endWell();
    void endBadly();
    void confirmServerSyncComplete();
    void confirmationAnswered(const ServerSyncCompleteEvent& event);
    void syncTestAnswered(const ServerSyncCheckEvent& event);

    SyncedLibrary& _library;
    LogSink& _log;
    TessaryClient& _client;

    std::optional<Job> _running;
    std::deque<Job> _waiting;
    std::unique_ptr<PatchUpload> _upload;
    bool _confirming = false;

    QDateTime _lastSyncDate;
    bool _syncError = false;
    bool _syncFailMessageShown = false;
};

} // namespace tessary
