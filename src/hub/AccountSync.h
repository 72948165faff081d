// Decides when the library is synced with the account service, and lends the sync manager what it needs.
#pragma once

#include "platform/time/Timer.h"
#include "services/TessaryService/PatchSyncManager.h"

namespace tessary {

struct HubParts;

class AccountSync : public Owner, private SyncedLibrary {
public:
    explicit AccountSync(HubParts& hub) : _hub(hub) {}

    // Makes the sync manager, and logs the user in if the stored token has run out. Until then there is no
    // manager, and nothing here reaches the service.
    void setupWebserviceAccess();
    PatchSyncManager* patchSyncManager() { return _patchSyncManager ? &*_patchSyncManager : nullptr; }
    bool isSyncInProgress() const { return _patchSyncManager && _patchSyncManager->isSyncInProgress(); }

    // Back in the foreground: a sync if one is due, or a log-in if the token ran out meanwhile.
    void syncIfDue();
    // Only with an account: without one, the presets wait for the first sync after a log-in.
    void uploadPatchesOnly();
    // The user's own log-in. `answered` hears only of the latest one, and once the user has logged in the
    // silent log-in's answer counts for nothing.
    void requestToken(const QString& userName, const QString& password, Callback<const AuthEvent&> answered);

    // The sync test asks the service whether there is anything to sync. From then on the token's expiry is
    // watched too, while the app is in the foreground.
    void startServerSyncTest();
    void stopServerSyncTestTimer();
    // Where the token has run out since the last test, it logs the user in again instead.
    void serverSyncTestTimerListener();
    // A test even while another, or a sync, is under way.
    void immediateCloudSync();
    void holdSyncTests();
    void resumeSyncTests();

private:
    bool canReachAccount() const;
    void watchTokenExpiry();
    void tokenExpiryDue();
    // Once for each time that the token runs out, and again on each return to the foreground.
    void renewToken();
    void logInSilently();
    void authTokenHandler(const AuthEvent& event);
    void userLogInAnswered();
    void patchSyncStatusListener(const PatchesSyncEvent& status);
    void firstGoodSyncEnded();
    void syncTestAnswered(const PatchesSyncEvent& status);
    bool aChoiceWaitsToGoUp() const;
    void endHold();

    const PatchList& libraryPatches() const override;
    const Catalogue& catalogue() const override;
    deviceDA& dataAccess() override;
    void getPatchesFromDb() override;
    PatchConflictStatus getPatchConflictStatus(int slot) const override;
    void deleteConflictsForSlot(int slot) override;
    void getConflictPatchesFromDb() override;
    void resetCloudSyncCounts() override;

    HubParts& _hub;
    TessaryClient _tessaryServiceClient;
    std::optional<PatchSyncManager> _patchSyncManager;
    int _userLogIns = 0;
    bool _userLogInIsUnanswered = false;
    bool _silentLogInIsUnanswered = false;
    bool _renewalTried = false;
    bool _aSyncHasEndedWell = false;
    bool _testIsUnanswered = false;
    bool _testsAreHeld = false;
    Timer _serverSyncTestTimer{this, &AccountSync::serverSyncTestTimerListener};
    Timer _holdTimer{this, &AccountSync::endHold};
    Timer _tokenExpiryTimer{this, &AccountSync::tokenExpiryDue};
};

} // namespace tessary
