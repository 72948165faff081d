/*
 * Keeps the presets on the phone in step with the user's account. A timer asks the service whether
 * a sync is needed, the answer arrives in `patchSyncStatusListener`, and that starts the sync.
 * Each of these steps needs a valid token, which is renewed by a silent log-in with the stored
 * password; a log-in by the user takes precedence over a silent one. Before
 * `setupWebserviceAccess` there is no sync manager, so the entry points check for it. The short
 * methods at the end give the sync manager its view of the library by passing calls on to the
 * hub's parts.
 */
#include "hub/AccountSync.h"

#include "core/util/search.h"
#include "hub/HubParts.h"
#include "services/TessaryService/SecureLocalSettings.h"

namespace tessary {
namespace {

constexpr auto SYNC_TEST_INTERVAL = 20'000ms;
// Time for the user's last choice to reach the database.
constexpr auto HOLD_AFTER_CONFLICT_SCREEN = 1500ms;
// The phone's clock and the timers' may differ a little.
constexpr auto PAST_TOKEN_EXPIRY = 1s;

} // namespace

void AccountSync::setupWebserviceAccess() {
    SyncedLibrary& library = *this;
    _patchSyncManager.emplace(library, _hub.log, _tessaryServiceClient);
    _patchSyncManager->addEventListener(PatchesSyncEvent::PATCHES_SYNC_EVENT, this,
                                        &AccountSync::patchSyncStatusListener);
    // A stored token goes straight to the tests. Without one, a missing user name means there is
    // nobody to log in, so only the status is reported; otherwise the stored name and password are
    // tried.
    if (TessaryClient::userHasValidAuthStored())
        startServerSyncTest();
    else if (SecureLocalSettings::GetTessaryServiceUsername().isEmpty())
        _hub.conflicts.fireStatusEvent(true);
    else
        logInSilently();
}

void AccountSync::syncIfDue() {
    // Allows `renewToken` one more attempt, even if an earlier one failed.
    _renewalTried = false;
    if (!_patchSyncManager)
        return;
    if (!TessaryClient::userHasValidAuthStored())
        renewToken();
    else if (_patchSyncManager->isDueToSync())
        _patchSyncManager->startPatchesSync();
}

void AccountSync::uploadPatchesOnly() {
    if (canReachAccount())
        _patchSyncManager->uploadPatchesOnly();
}

void AccountSync::requestToken(const QString& userName, const QString& password,
                               Callback<const AuthEvent&> answered) {
    // Numbers the log-ins so that a late answer can be told apart. If log-in 2 starts before
    // log-in 1 is answered, answer 1 finds the counter at 2 and is dropped, and the unanswered
    // flag stays set until answer 2.
    const int logIn = ++_userLogIns;
    _userLogInIsUnanswered = true;
    const auto passOn = [this, logIn, answered = std::move(answered)](const AuthEvent& reply) {
        // The answer to an earlier log-in would overwrite what the later one stores.
        if (logIn != _userLogIns)
            return;
        _userLogInIsUnanswered = false;
        // The handler stores the token, and `userLogInAnswered` then looks in the store, so the
        // two cannot change places.
        answered(reply);
        userLogInAnswered();
    };
    _tessaryServiceClient.getAuthToken(userName, password, {this, passOn});
}

void AccountSync::startServerSyncTest() {
    _serverSyncTestTimer.start(SYNC_TEST_INTERVAL);
    watchTokenExpiry();
}

void AccountSync::stopServerSyncTestTimer() {
    _serverSyncTestTimer.stop();
    _tokenExpiryTimer.stop();
}

void AccountSync::serverSyncTestTimerListener() {
    // A test that falls due at a bad moment is skipped and not queued; the next tick tries again.
    if (_testIsUnanswered || _testsAreHeld || isSyncInProgress() || !_patchSyncManager)
        return;
    if (!TessaryClient::userHasValidAuthStored())
        return renewToken();
    // Set before the request, since `syncTestAnswered` clears it. Set afterwards, it could outlast
    // an immediate answer and block later tests.
    _testIsUnanswered = true;
    _patchSyncManager->startServerSyncTest();
}

// Asks at once, without regard to a hold or to a test still unanswered.
void AccountSync::immediateCloudSync() {
    if (canReachAccount())
        _patchSyncManager->startServerSyncTest();
}

void AccountSync::holdSyncTests() {
    _testsAreHeld = true;
    // A release still pending from an earlier `resumeSyncTests` would otherwise end this new hold
    // early.
    _holdTimer.stop();
}

void AccountSync::resumeSyncTests() {
    _holdTimer.startOnce(HOLD_AFTER_CONFLICT_SCREEN);
}

bool AccountSync::canReachAccount() const {
    return _patchSyncManager && TessaryClient::userHasValidAuthStored();
}

void AccountSync::watchTokenExpiry() {
    // In the background no expiry is watched.
    if (!TessaryClient::userHasValidAuthStored() || !_hub.activation.isRendering())
        return;
    const QDateTime expiry = SecureLocalSettings::GetTessaryServiceAuthKeyExpiryDate();
    // With 60 seconds left the timer fires after 61, when the token should have expired and
    // `tokenExpiryDue` renews it. If the token is still valid then, for instance because a newer
    // one was stored, the watch starts over.
    _tokenExpiryTimer.startOnce(std::chrono::milliseconds(Clock::dateTime().msecsTo(expiry)) +
                                PAST_TOKEN_EXPIRY);
}

void AccountSync::tokenExpiryDue() {
    if (!_patchSyncManager)
        return;
    if (TessaryClient::userHasValidAuthStored())
        watchTokenExpiry();
    else
        renewToken();
}

// As at a start: without a password to log in with, the user is told.
void AccountSync::renewToken() {
    // The exchange marks the attempt and tells whether there was one before. Without it, a refused
    // password would be sent again, or the user told again, at every tick of the test timer. The
    // mark is lifted by a log-in that works and by `syncIfDue`.
    if (std::exchange(_renewalTried, true) || _silentLogInIsUnanswered || _userLogInIsUnanswered)
        return;
    if (SecureLocalSettings::GetTessaryServicePassword().isEmpty())
        _hub.conflicts.fireStatusEvent(true);
    else
        logInSilently();
}

void AccountSync::logInSilently() {
    _silentLogInIsUnanswered = true;
    // Takes the count of user log-ins as it is at the time of sending. Sent at 2 and answered at
    // 3, the reply is ignored, but the unanswered flag is cleared either way.
    const auto answered = [this, userLogIns = _userLogIns](const AuthEvent& event) {
        _silentLogInIsUnanswered = false;
        // The stored password may be out of date, and whatever the user typed meanwhile decides.
        if (userLogIns == _userLogIns)
            authTokenHandler(event);
    };
    _tessaryServiceClient.getAuthToken(SecureLocalSettings::GetTessaryServiceUsername(),
                                       SecureLocalSettings::GetTessaryServicePassword(), {this, answered});
}

// Uses the sync manager unchecked: `setupWebserviceAccess` has just created it, and the callers of
// `renewToken` test for it.
void AccountSync::authTokenHandler(const AuthEvent& event) {
    if (event.AuthCode.isEmpty()) {
        _hub.conflicts.fireStatusEvent(true);
        return;
    }
    // Key and expiry date are stored first, because `watchTokenExpiry` reads them back from the
    // store.
    SecureLocalSettings::SetTessaryServiceAuthKey(event.AuthCode);
    SecureLocalSettings::SetTessaryServiceAuthKeyExpiryDate(event.AuthExpiryDate);
    _renewalTried = false;
    watchTokenExpiry();
    _hub.conflicts.fireStatusEvent();
    _patchSyncManager->startPatchesSync();
}

// The silent log-in's answer counts for nothing by now, so this one decides.
void AccountSync::userLogInAnswered() {
    if (!TessaryClient::userHasValidAuthStored()) {
        _hub.conflicts.fireStatusEvent(true);
        return;
    }
    _renewalTried = false;
    if (_hub.activation.isRendering())
        // Only the tests bring what other phones save. In the background they wait for the return.
        startServerSyncTest();
}

void AccountSync::patchSyncStatusListener(const PatchesSyncEvent& status) {
    switch (status.SyncEventType) {
    case SyncStatus::UPDATED:
        if (status.Mode == PatchSyncManagerMode::MODE_SAVING_PATCHES)
            _hub.syncIndicator.cloudPresetsSaved(status.CurrentIndex + 1, status.TotalToProcess);
        return;
    case SyncStatus::SERVER_SYNC_TEST:
        return syncTestAnswered(status);
    case SyncStatus::FULL_SYNC_COMPLETED_OK:
        // Only the first good sync gets past this; later ones find the flag already set.
        if (!std::exchange(_aSyncHasEndedWell, true))
            firstGoodSyncEnded();
        return;
    case SyncStatus::COMPLETED_FAILED:
        // Until a sync has ended well nothing else here has started the tests, and they are what
        // leads to another try.
        if (!_aSyncHasEndedWell)
            startServerSyncTest();
        return;
    case SyncStatus::STARTED:
    case SyncStatus::FACTORY_PRESET_PATCHES_RESTORED_FAILED:
        return;
    }
}

void AccountSync::firstGoodSyncEnded() {
    getPatchesFromDb();
    _hub.log.upload();
    startServerSyncTest();
}

void AccountSync::syncTestAnswered(const PatchesSyncEvent& status) {
    // Cleared even when the test failed, or no further test would be sent. After an error nothing
    // else is done, and the next tick asks again.
    _testIsUnanswered = false;
    if (!status.ErrorMessage.trimmed().isEmpty())
        return;
    const UploadSyncType required = status.ServerSyncRequired;
    // What the service asks for comes first, then a choice that only this phone knows of. The logs
    // are saved only when neither calls for a sync.
    if (required == UploadSyncType::EDITS || required == UploadSyncType::FULL)
        _patchSyncManager->startPatchesSync(required);
    else if (aChoiceWaitsToGoUp())
        _patchSyncManager->startPatchesSync();
    else
        _hub.log.saveLogsInMemory();
}

// The service knows nothing of a conflict that this phone found by itself, such as a save over another
// phone's save of the slot, so it asks for no sync to fetch the user's choice.
bool AccountSync::aChoiceWaitsToGoUp() const {
    return std::ranges::any_of(_hub.conflicts.patchConflicts(), [this](const PatchConflict& conflict) {
        // The list holds pointers, and the search calls `number` through them. The result is null
        // when the slot has no preset, and such a conflict does not count.
        const PatchPtr* patch = findBy(_hub.presets.tessaryPatches(), conflict.slot, &Patch::number);
        return conflict.status != PatchConflictStatus::UNRESOLVED && patch && !(*patch)->isDirty();
    });
}

void AccountSync::endHold() {
    // Lifted before the call, which would return at once while tests are held. Testing here spares
    // the wait for the next tick, up to 20 seconds.
    _testsAreHeld = false;
    serverSyncTestTimerListener();
}

const PatchList& AccountSync::libraryPatches() const {
    return _hub.presets.tessaryPatches();
}

const Catalogue& AccountSync::catalogue() const {
    return _hub.storage.catalogue();
}

// Follows the pointer unchecked, so the storage must have its data access object before a sync
// asks for it.
deviceDA& AccountSync::dataAccess() {
    return *_hub.storage.deviceDAO();
}

void AccountSync::getPatchesFromDb() {
    _hub.storage.getPatchesFromDb();
}

// A slot without a conflict entry reports `NONE`, so the caller need not ask first whether there
// is one.
PatchConflictStatus AccountSync::getPatchConflictStatus(int slot) const {
    const PatchConflict* conflict = _hub.conflicts.find(slot);
    return conflict ? conflict->status : PatchConflictStatus::NONE;
}

void AccountSync::deleteConflictsForSlot(int slot) {
    _hub.conflicts.deleteConflictsForSlot(slot);
}

void AccountSync::getConflictPatchesFromDb() {
    _hub.conflicts.getConflictPatchesFromDb();
}

void AccountSync::resetCloudSyncCounts() {
    _hub.syncIndicator.startCloudCount();
}

} // namespace tessary
