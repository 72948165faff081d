// One upload, from choosing the presets to storing what the service says about them.
#pragma once

#include "services/TessaryService/Events/PatchesSyncEvent.h"
#include "services/TessaryService/SyncedLibrary.h"
#include "services/TessaryService/TessaryClient.h"

namespace tessary {

class PatchUpload : public Owner {
public:
    struct Listener {
        Callback<const PatchesSyncEvent&> progressed;
        // True when the upload ended well. It may destroy the upload.
        Callback<bool> ended;
    };

    PatchUpload(SyncedLibrary& library, LogSink& log, Listener listener)
        : _library(library), _log(log), _listener(std::move(listener)) {}

    // The caller listens to the client, and hands the reply to `applyVerdicts`.
    void send(TessaryClient& client, UploadSyncType syncType);
    void applyVerdicts(std::vector<PatchVM> verdicts);

private:
    struct Save {
        PatchPtr patch;
        // The verdict that brought the preset; null when it is the phone's own.
        const PatchVM* serviceVersion = nullptr;
    };

    std::vector<PatchVM> selectPatches(UploadSyncType syncType);
    PatchPtr libraryPatch(int slot) const;
    bool hasChangedSinceSent(const Patch& patch) const;

    void applyVerdict(const PatchVM& verdict);
    void acceptOwnVersion(const PatchPtr& patch, const PatchVM& verdict);
    void takeNewVersion(const Patch& patch, const PatchVM& verdict);
    void withdrawSave(int slot);
    void recordConflict(const PatchVM& verdict);

    void showConflictDialog(std::size_t index);
    void logChoice(const QString& choice);

    void saveFrom(std::size_t index);
    bool goesOnAfterFailedSave();
    void finishSaves();
    void whenDatabaseHasAnswered(std::function<void()> next);
    void end(bool well);

    SyncedLibrary& _library;
    LogSink& _log;
    Listener _listener;

    std::map<int, PatchVM> _sentBySlot;
    std::vector<PatchVM> _verdicts;
    std::vector<const PatchVM*> _patchVMsWithSyncErrors;
    std::vector<Save> _patchesToSave;
    // Those that the verdicts asked for, ahead of the user's choices in the conflict dialogs.
    std::size_t _savesOfVerdicts = 0;
    int _invalidCount = 0;
    int _patchSaveErrorCount = 0;
    bool _conflictWentUnrecorded = false;
};

} // namespace tessary
