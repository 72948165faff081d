// The app's only door to the account service. It neither retries nor remembers: the token, the install
// identifier and the phone's name are read from the encrypted store for each request.
#pragma once

#include "core/objects/Log.h"
#include "services/TessaryService/AbstractClient.h"
#include "services/TessaryService/Events/MyKestraneEvent.h"
#include "services/TessaryService/Models/RegistrationVM.h"

namespace tessary {

// The service's address is the host's `serviceAddress`, or else the build's `WS_BASE_URL`.
class TessaryClient : public AbstractClient, public Current<TessaryClient> {
public:
    static TessaryClient& getInstance() { return current(); }
    // A token is stored, and it has not expired.
    static bool userHasValidAuthStored();

    // Each of these returns at once, and is answered by one event of the class named above it.
    // AuthEvent, to `answered` alone: the silent log-in at start and the user's own may overlap.
    void getAuthToken(const QString& userName, const QString& password, Callback<const AuthEvent&> answered);
    // PatchesSavedEvent
    void postPatchVMs(std::vector<PatchVM> patchVMs);
    void resetPatchesToFactoryPresets();
    // ServerSyncCheckEvent
    void serverSyncTest();
    // ServerSyncCompleteEvent
    void confirmServerSyncComplete();
    // RegistrationEvent
    void postRegistration(RegistrationVM registrationVM);
    // MyKestraneEvent
    void postLogs(std::vector<Log> logs);

private:
    void hideSecretsIn(QString& errorText) const override;
};

} // namespace tessary
