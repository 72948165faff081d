/*
 * Plays a second client of the service, over real requests but in virtual time. The constructor
 * registers the account and then fetches a token, which later requests carry in their headers.
 * Each request settles the clock before it returns, so callers can use the answer at once and rely
 * on the order of their calls.
 */
#include "tests/soak/OtherPhone.h"

#include "services/TessaryService/RequestBodies.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace tessary::test {

OtherPhone::OtherPhone(VirtualClock& clock, QString serviceAddress)
    : _clock(clock), _serviceAddress(std::move(serviceAddress)) {
    request(HttpMethod::Post, "api/Account/RegisterUserFromDevice",
            RequestBodies::toJson(RegistrationVM{EMAIL, PASSWORD, PASSWORD, "Ada", ""}));
    const QByteArray reply = request(HttpMethod::Post, "Token", RequestBodies::tokenForm(EMAIL, PASSWORD));
    _token = QJsonDocument::fromJson(reply)["access_token"].toString().toUtf8();
}

PatchVM OtherPhone::copyOf(const Patch& patch, int slot, const QString& name) {
    PatchVM preset = PatchVM::createFromPatch(patch);
    preset.Number = slot;
    preset.Name = name;
    preset.DeviceNameLastModified = "Other Phone";
    return preset;
}

void OtherPhone::saves(const std::vector<PatchVM>& presets) {
    // Each upload is closed by its own syncCompletedOk, the empty one included, before the next
    // begins.
    for (const QByteArray& upload : {QByteArray("[]"), RequestBodies::toJson(presets)}) {
        request(HttpMethod::Post, "api/patches", upload);
        request(HttpMethod::Get, "api/patches/syncCompletedOk");
    }
}

QByteArray OtherPhone::request(HttpMethod method, const QString& path, const QByteArray& body) {
    QByteArray answer;
    // Declared after the answer and so destroyed before it, since the callback writes to the
    // answer by reference. Without a reply the answer stays empty.
    Owner waiting;
    _http.send({.method = method,
                .url = _serviceAddress + path,
                .headers = {{"Content-Type", "application/json"},
                            {"Authorization", "Bearer " + _token},
                            {"api-version", "1"},
                            {"AppId", "other"}},
                .body = body},
               {&waiting, [&](const HttpReply& reply) { answer = reply.body; }});
    _clock.settle();
    return answer;
}

} // namespace tessary::test
