#include "services/TessaryService/TessaryClient.h"

#include "platform/runtime/Runtime.h"
#include "services/TessaryService/RequestBodies.h"
#include "services/TessaryService/SecureLocalSettings.h"
#include "services/TessaryService/ServiceReplies.h"

namespace tessary {
namespace {

using namespace ServiceReplies;

constexpr Duration FACTORY_RESET_IDLE_TIMEOUT = 90s;

QUrl addressOf(const QString& path) {
    const QString base = Runtime::current().hostDescription().serviceAddress.value_or(WS_BASE_URL);
    return {base + (base.endsWith('/') ? "" : "/") + path};
}

HttpRequest apiRequest(HttpMethod method, const QString& path) {
    // The token comes from outside, and a line break in it would start a header of its own.
    const QByteArray token = SecureLocalSettings::GetTessaryServiceAuthKey().toUtf8().simplified();
    return {method,
            addressOf("api/" + path),
            {{"Content-Type", "application/json"},
             {"Authorization", "Bearer " + token},
             {"api-version", "1"},
             {"AppId", SecureLocalSettings::GetTessaryAppId().toUtf8()},
             {"DeviceName", SecureLocalSettings::GetTessaryDeviceName().toUtf8().toBase64()}}};
}

auto asItIs(HttpRequest request) {
    return [request = std::move(request)] { return request; };
}

template <class Model>
auto postJson(const QString& path, Model model) {
    return [request = apiRequest(HttpMethod::Post, path), model = std::move(model)]() mutable {
        request.body = RequestBodies::toJson(model);
        return request;
    };
}

} // namespace

bool TessaryClient::userHasValidAuthStored() {
    if (SecureLocalSettings::GetTessaryServiceAuthKey().isEmpty())
        return false;
    const QDateTime expiry = SecureLocalSettings::GetTessaryServiceAuthKeyExpiryDate();
    return expiry.isValid() && expiry > Clock::dateTime();
}

void TessaryClient::getAuthToken(const QString& userName, const QString& password,
                                 Callback<const AuthEvent&> answered) {
    runLoader(asItIs({HttpMethod::Post,
                      addressOf("Token"),
                      {{"Content-Type", "application/x-www-form-urlencoded"}},
                      RequestBodies::tokenForm(userName, password)}),
              readToken, std::move(answered));
}

void TessaryClient::postPatchVMs(std::vector<PatchVM> patchVMs) {
    runLoader(postJson("patches", std::move(patchVMs)), readVerdicts,
              PatchesSavedEvent::PATCHES_SAVE_COMPLETE, PatchesSavedEvent::PATCHES_SAVE_FAILED);
}

void TessaryClient::resetPatchesToFactoryPresets() {
    HttpRequest request = apiRequest(HttpMethod::Post, "patches/resetToFactoryPresets");
    request.idleTimeout = FACTORY_RESET_IDLE_TIMEOUT;
    runLoader(asItIs(std::move(request)), readOutcome, PatchesSavedEvent::PATCHES_SAVE_COMPLETE,
              PatchesSavedEvent::PATCHES_SAVE_FAILED);
}

void TessaryClient::serverSyncTest() {
    runLoader(asItIs(apiRequest(HttpMethod::Get, "patches/isSyncRequired")), readSyncTest,
              ServerSyncCheckEvent::SERVER_SYNC_TEST_COMPLETE, ServerSyncCheckEvent::SERVER_SYNC_TEST_FAILED);
}

void TessaryClient::confirmServerSyncComplete() {
    runLoader(asItIs(apiRequest(HttpMethod::Get, "patches/syncCompletedOk")), readOutcome,
              ServerSyncCompleteEvent::SERVER_SYNC_CONFIRM_COMPLETE_OK,
              ServerSyncCompleteEvent::SERVER_SYNC_CONFIRM_COMPLETE_FAILED);
}

void TessaryClient::postRegistration(RegistrationVM registrationVM) {
    runLoader(postJson("Account/RegisterUserFromDevice", std::move(registrationVM)), readOutcome,
              RegistrationEvent::REGISTRATION_COMPLETE, RegistrationEvent::REGISTRATION_FAILED);
}

void TessaryClient::postLogs(std::vector<Log> logs) {
    runLoader(postJson("ErrorLog/AddFromTessary", std::move(logs)), readOutcome,
              MyKestraneEvent::EVENT_LOGS_POSTED_OK, MyKestraneEvent::EVENT_LOGS_POSTED_ERROR);
}

void TessaryClient::hideSecretsIn(QString& errorText) const {
    if (const QString token = SecureLocalSettings::GetTessaryServiceAuthKey(); !token.isEmpty())
        errorText.replace(token, "[token]");
}

} // namespace tessary
