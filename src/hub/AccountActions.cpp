/*
 * Logs the user in and out and registers new accounts. Log-in and sign-up send a request and
 * return; the reply later stores the credentials or shows an alert, and then calls `ended`. The
 * handlers are tied to an `Owner` of their own instead of the screen's, which is how they outlast
 * it. Log-out sends nothing and only clears what is stored.
 */
#include "hub/AccountActions.h"

#include "core/util/util.h"
#include "hub/Hub.h"
#include "services/TessaryService/SecureLocalSettings.h"
#include "services/TessaryService/TessaryClient.h"

namespace tessary::AccountActions {
namespace {

// The two listeners keep their own owner alive until one of them has run.
template <class Event, class Handler>
void onReply(const EventType<Event>& success, const EventType<Event>& failure, Handler handler) {
    TessaryClient& client = TessaryClient::getInstance();
    const auto owner = std::make_shared<Owner>();
    for (const EventType<Event>* type : {&success, &failure}) {
        client.addEventListener(*type, owner.get(), [&client, owner, handler](const Event& reply) {
            // Success and failure share one owner, so this drops both listeners: the handler runs
            // once, and the reply to a later registration does not reach it.
            client.removeEventListeners(owner.get());
            handler(reply);
        });
    }
}

// Keeps its own owner alive until it is called or dropped.
template <class Event, class Handler>
Callback<const Event&> untilAnswered(Handler handler) {
    const auto owner = std::make_shared<Owner>();
    return {owner.get(), [owner, handler](const Event& reply) { handler(reply); }};
}

QString reasonFor(const AuthEvent& refusal) {
    if (!refusal.ErrorMessage.isEmpty())
        return refusal.ErrorMessage;
    // "Unknown Error" is for a reply that did not fail and yet brought no code, since `logIn`
    // judges by the code alone.
    return refusal.failed() ? "Please check your username and password, and try again" : "Unknown Error";
}

} // namespace

void logIn(Hub& hub, const QString& email, const QString& password, Callback<const AuthEvent&> ended) {
    // The texts and `ended` are copied, as the caller's may be gone by the time of the reply. The
    // hub is held by reference and must still exist then.
    const auto answered = [=, &hub](const AuthEvent& reply) {
        if (reply.AuthCode.isEmpty()) {
            util::ShowAlert(reasonFor(reply), "Login Failed");
            ended(reply);
            return;
        }
        // Everything is stored before the hub is told, because `AccountSync` reads the stored
        // token to decide whether it can test for changes or has to renew.
        SecureLocalSettings::SetTessaryServiceUsername(email);
        SecureLocalSettings::SetTessaryServicePassword(password);
        SecureLocalSettings::SetTessaryServiceAuthKey(reply.AuthCode);
        SecureLocalSettings::SetTessaryServiceAuthKeyExpiryDate(reply.AuthExpiryDate);
        hub.fireStatusEvent();
        hub.serverSyncTestTimerListener();
        ended(reply);
    };
    hub.requestToken(email, password, untilAnswered<AuthEvent>(answered));
}

void signUp(const RegistrationVM& registration, Callback<bool> ended) {
    const auto answered = [ended = std::move(ended)](const RegistrationEvent& reply) {
        const bool registered = !reply.failed();
        if (registered)
            util::ShowAlert(
                "Please confirm your email address, by clicking the link we have just sent you. Thanks!",
                "Confirm Email Address");
        else
            util::ShowAlert(reply.ErrorMessage, "Registration Failed");
        ended(registered);
    };
    // The listeners are in place before the request goes out, so no answer can come too early for
    // them.
    onReply(RegistrationEvent::REGISTRATION_COMPLETE, RegistrationEvent::REGISTRATION_FAILED, answered);
    TessaryClient::getInstance().postRegistration(registration);
}

void logOut(Hub& hub) {
    SecureLocalSettings::ClearTessaryServiceAuthKey();
    SecureLocalSettings::ClearTessaryServiceAuthKeyExpiryDate();
    // The password has to go as well as the token: `AccountSync::renewToken` would otherwise use
    // it to log the user in again.
    SecureLocalSettings::ClearTessaryServicePassword();
    hub.fireStatusEvent();
}

} // namespace tessary::AccountActions
