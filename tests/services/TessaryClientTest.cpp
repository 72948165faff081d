#include "services/TessaryService/TessaryClient.h"

#include "services/TessaryService/SecureLocalSettings.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/TestService.h"

#include <QDirIterator>

namespace tessary::test {
namespace {

constexpr const char* PASSWORD = "six & 100% +é";

class Client : public PlatformTest {
protected:
    Client() {
        phone.setServiceAddress(service.address());
        record(RegistrationEvent::REGISTRATION_COMPLETE, RegistrationEvent::REGISTRATION_FAILED,
               ServerSyncCheckEvent::SERVER_SYNC_TEST_COMPLETE, ServerSyncCheckEvent::SERVER_SYNC_TEST_FAILED,
               PatchesSavedEvent::PATCHES_SAVE_FAILED, MyKestraneEvent::EVENT_LOGS_POSTED_OK);
    }

    // Stores the token that a log-in brings, as the app does, and records the outcome.
    void logIn(const QString& password, const QString& who = "log-in") {
        const auto answered = [this, who](const AuthEvent& event) {
            events << who + (event.failed() ? " refused: " + event.ErrorMessage : " signed in");
            if (event.failed())
                return;
            SecureLocalSettings::SetTessaryServiceAuthKey(event.AuthCode);
            SecureLocalSettings::SetTessaryServiceAuthKeyExpiryDate(event.AuthExpiryDate);
        };
        client.getAuthToken("ada@example.org", password, {this, answered});
    }

    void record(const auto&... types) {
        (client.addEventListener(types, this,
                                 [this, name = QString(types.text.data())](const MyKestraneEvent& event) {
                                     events << (name + ' ' + event.ErrorMessage).trimmed();
                                 }),
         ...);
    }

    QStringList answers() {
        clock.settle();
        return std::exchange(events, {});
    }

    void signUpAndLogIn() {
        client.postRegistration({"ada@example.org", PASSWORD, PASSWORD, "Ada", ""});
        EXPECT_THAT(answers(), ElementsAre("REGISTRATION_COMPLETE"));
        logIn(PASSWORD);
        EXPECT_THAT(answers(), ElementsAre("log-in signed in"));
    }

    MemorySecretStore secrets;
    SecureLocalSettings secureSettings{secrets};
    TestService service{clock};
    TessaryClient client;
    QStringList events;
};

TEST_F(Client, ALogInLastsUntilItsTokenExpires) {
    EXPECT_FALSE(TessaryClient::userHasValidAuthStored());
    signUpAndLogIn();
    clock.advance(13 * 24h);
    EXPECT_TRUE(TessaryClient::userHasValidAuthStored());
    client.serverSyncTest();
    EXPECT_THAT(answers(), ElementsAre("SERVER_SYNC_TEST_COMPLETE"));

    clock.advance(2 * 24h);
    EXPECT_FALSE(TessaryClient::userHasValidAuthStored());
    client.serverSyncTest();
    client.serverSyncTest();
    EXPECT_THAT(answers(), ElementsAre("SERVER_SYNC_TEST_FAILED Please log in.",
                                       "SERVER_SYNC_TEST_FAILED Please log in."));
}

TEST_F(Client, TheServiceRefusesAWrongPasswordAndASecondSignUp) {
    signUpAndLogIn();
    logIn("guessed");
    EXPECT_THAT(answers(), ElementsAre("log-in refused: The email address or the password is wrong."));
    client.postRegistration({"ADA@example.org", "another", "another", "Ada", ""});
    EXPECT_THAT(answers(),
                ElementsAre("REGISTRATION_FAILED There is an account with that email address already."));
}

TEST_F(Client, TwoLogInsInFlightEachHearOnlyTheirOwnAnswer) {
    service.answerNext("/Token",
                       {400, R"({"error": "invalid_grant", "error_description": "Stale password"})"});
    service.answerNext("/Token",
                       {200, R"({"access_token": "fresh", ".expires": "Fri, 19 Mar 2021 09:07:03 GMT"})"});
    service.stall("/Token", [&] { logIn("old", "slow"); });
    logIn(PASSWORD, "quick");
    EXPECT_THAT(answers(), ElementsAre("quick signed in"));
    service.release();
    EXPECT_THAT(answers(), ElementsAre("slow refused: Stale password"));
    EXPECT_EQ(SecureLocalSettings::GetTessaryServiceAuthKey(), "fresh");
}

TEST_F(Client, TheServiceStoresNeitherPasswordNorToken) {
    signUpAndLogIn();
    QByteArray stored;
    for (QDirIterator files(service.folder(), QDir::Files); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        stored += file.readAll();
    }
    EXPECT_TRUE(stored.contains("ada@example.org"));
    EXPECT_FALSE(stored.contains(PASSWORD));
    EXPECT_FALSE(stored.contains(SecureLocalSettings::GetTessaryServiceAuthKey().toUtf8()));
}

TEST_F(Client, EachApiRequestCarriesWhatIsStoredAtThatMoment) {
    client.serverSyncTest();
    clock.settle();
    SecureLocalSettings::SetTessaryServiceAuthKey("t0k3n\r\nEvil: yes");
    SecureLocalSettings::SetTessaryAppId("0A-1B");
    SecureLocalSettings::SetTessaryDeviceName("Zoë's");
    client.serverSyncTest();
    client.getAuthToken("a@b.org", "x y&z", {});
    clock.settle();

    QByteArrayList seen;
    for (const ServiceRequest& request : service.requestsTo("/api/patches/isSyncRequired")) {
        seen << request.method;
        for (const char* name :
             {"content-type", "authorization", "api-version", "appid", "devicename", "evil"})
            seen.last() += '|' + request.headers[name];
    }
    EXPECT_THAT(seen, ElementsAre("GET|application/json|Bearer|1|||",
                                  "GET|application/json|Bearer t0k3n Evil: yes|1|0A-1B|Wm/Dqydz|"));

    const ServiceRequest token = service.requestsTo("/Token").at(0);
    EXPECT_EQ(token.body, "grant_type=password&username=a%40b.org&password=x%20y%26z");
    EXPECT_FALSE(token.headers.contains("authorization"));
}

TEST_F(Client, AnErrorTextNeverQuotesTheToken) {
    SecureLocalSettings::SetTessaryServiceAuthKey("t0k3n");
    service.answerNext("/api/patches/isSyncRequired", {400, "Bad header: Bearer t0k3n"});
    client.serverSyncTest();
    EXPECT_THAT(answers(), ElementsAre("SERVER_SYNC_TEST_FAILED Bad header: Bearer [token]"));
}

TEST_F(Client, TheErrorLogGoesUpAsIndentedJson) {
    signUpAndLogIn();
    client.postLogs({{"Error", "It broke", {}, 12, "2021-3-5T09:07:03+00:00"}});
    EXPECT_THAT(answers(), ElementsAre("EVENT_LOGS_POSTED_OK"));
    EXPECT_EQ(service.requestsTo("/api/ErrorLog/AddFromTessary").at(0).body, R"([
    {
        "data": null,
        "id": 12,
        "level": "Error",
        "message": "It broke",
        "timestamp": "2021-3-5T09:07:03+00:00"
    }
]
)");
}

TEST_F(Client, AResetIsGivenNinetySeconds) {
    service.stall("/api/patches/resetToFactoryPresets", [&] { client.resetPatchesToFactoryPresets(); });
    clock.advance(89s);
    EXPECT_THAT(events, IsEmpty());
    clock.advance(91s);
    service.release();
    EXPECT_THAT(answers(), ElementsAre("PATCHES_SAVE_FAILED Unknown Error"));
}

} // namespace
} // namespace tessary::test
