/*
 * Runs the whole app against a simulated service and clock to test the account: signing up,
 * logging in and out, token renewal, uploads, conflicts and the factory reset. The fixture plays
 * several phones in turn; pickUp() stops one and starts another, while the service and its account
 * carry on. Tests drive the screen by its captions, then check the texts shown, the phone's
 * database and the requests that the service received. Replies are queued with answerNext() or
 * held back with stall() before the step that triggers the request, and moving the clock on lets
 * the periodic sync happen.
 */
#include "desktop/script/Sights.h"
#include "hub/Hub.h"
#include "services/TessaryService/PatchSyncManager.h"
#include "services/TessaryService/SecureLocalSettings.h"
#include "tests/support/AppTest.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/Hex.h"
#include "tests/support/TestService.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tessary::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

constexpr const char* EMAIL = "ada@example.org";
constexpr const char* PASSWORD = "open sesame";
// Where the save dialog's name field is tapped, so that typing goes into it.
constexpr QPointF TITLE_FIELD{400, 170};

constexpr const char* TOKEN = "/Token";
constexpr const char* SIGN_UP = "/api/Account/RegisterUserFromDevice";
constexpr const char* SYNC_TEST = "/api/patches/isSyncRequired";
constexpr const char* UPLOAD = "/api/patches";
constexpr const char* RESET = "/api/patches/resetToFactoryPresets";
constexpr const char* LOGS = "/api/ErrorLog/AddFromTessary";

// Phones are used one after the other. Each has its own data folder and secrets, and all share one service.
class Account : public AppTest {
protected:
    explicit Account(HostKind host = HostKind::Android,
                     std::chrono::seconds tokenLife = SimulatedService::Options{}.tokenLife)
        : AppTest(host), service(clock, tokenLife) {}

    void SetUp() override {
        AppTest::SetUp();
        // Most tests need no amp; those that do switch it on and start the app again.
        amp.switchOff();
        pickUp("First");
    }

    // Stops the running app first, then files the secrets under the name of the phone being put
    // down, which must be read before `phone` is replaced. A name not seen before starts with no
    // secrets, and so signed out; a known name gets back its data folder and its log-in.
    void pickUp(const QString& name) {
        if (app)
            stop();
        secretsOfPhone[*phone.description().phoneName] = secrets.items;
        secrets.items = secretsOfPhone[name];
        phone = Phone(host, name, dataFolder.filePath(name));
        phone.setServiceAddress(service.address());
        start();
    }

    void openProfile() {
        screen.openPanel("MENU");
        screen.tap("MY KESTRANE");
    }

    void closeProfile() {
        screen.tap("@fx_close");
        clock.advance(300ms);
    }

    // Expects five texts in the order of the prompts. The places of the fields are noted during
    // the first fill, while the prompts still show, so that a form that already holds text can be
    // filled in again.
    void fillInForm(const QStringList& texts) {
        const QStringList prompts{"First Name", "Last Name", "Email", "Password", "Confirm Password"};
        for (int i = 0; i < prompts.size(); ++i) {
            if (formFields.size() == i)
                formFields << screen.middleOf(prompts[i]);
            screen.tap(formFields[i]);
            screen.play("type '" + texts[i] + "'");
        }
    }

    void signUp() {
        screen.tap("REGISTER");
        fillInForm({"Ada", "", EMAIL, PASSWORD, PASSWORD});
        screen.tap("Submit Registration");
        screen.tap("OK");
    }

    void logIn() {
        // The address outlives a log-out, and then its prompt isn't there to type into.
        if (screen.shows("Email Address"))
            screen.typeInto("Email Address", EMAIL);
        screen.typeInto("Password", PASSWORD);
        screen.tap("LOGIN");
    }

    // Leaves the PROFILE screen open. The service is spared the full sync that it asks of a new phone.
    void joinAccount() {
        openProfile();
        // The account lives on the shared service, so only the first phone to join has to
        // register.
        if (service.requestsTo(SIGN_UP).empty())
            signUp();
        // Has to be queued before the log-in, which sends the sync test. In these tests "0" stands
        // for no sync, "1" for a sync of edits and "2" for a full one.
        service.answerNext(SYNC_TEST, {200, "1"});
        logIn();
    }

    // The first phone and then the second log in to the one account; the second stays in hand, on PROFILE.
    void bothPhonesJoin() {
        for (const QString name : {"First", "Second"}) {
            pickUp(name);
            joinAccount();
        }
    }

    void leaveMenu() {
        closeProfile();
        screen.closePanel();
    }

    // Turns the active preset's gain up by a drag of that many pixels, and leaves it unsaved.
    void turnGain(double pixels = 150) {
        // The dial is grabbed 60 pixels above its caption. Dragging up raises the gain, so a
        // negative number of pixels lowers it.
        const QPointF dial = screen.middleOf("Gain") - QPointF(0, 60);
        screen.press(dial);
        clock.advance(400ms);
        screen.move(dial - QPointF(0, pixels));
        screen.release();
        clock.advance(1s);
    }

    // Saves the active preset in its own slot under a new name.
    void saveAs(const QString& newName) {
        // The first SAVE opens the dialog, and the second, after the name is typed, stores the
        // preset.
        screen.tap("SAVE");
        clock.advance(1s);
        screen.tap(TITLE_FIELD);
        screen.play("type '" + newName + "'");
        screen.tap("SAVE");
        clock.advance(1s);
    }

    // Turns the active preset's gain, and saves it under a new name.
    void editAndSave(const QString& newName) {
        turnGain();
        saveAs(newName);
    }

    // By the number that the LIBRARY panel shows, such as "09".
    void choosePreset(const QString& number) {
        screen.openPanel("LIBRARY");
        screen.tap(number);
        clock.advance(650ms);
    }

    // Each preset of the last upload as "slot name".
    QStringList uploadedPresets() const {
        // Slots appear as plain numbers here, so slot 00 gives "0 Mine". Earlier uploads aren't
        // looked at.
        QStringList presets;
        for (const QJsonValue& preset : service.lastBodySentTo(UPLOAD).toArray())
            presets << QString("%1 %2").arg(preset["Number"].toInt()).arg(preset["Name"].toString());
        return presets;
    }

    // Takes a list for SQL, such as "0, 9". Each row comes back joined by bars: "9|Accepted|1|v2"
    // is slot 9, its name, uploaded, and the row version.
    static QStringList storedUploads(const QString& slots) {
        return sql("SELECT number, name, uploaded, rowVersion FROM patch WHERE number IN (" + slots + ")");
    }

    // Returns with the PROFILE screen open, signed in, and these slots in conflict.
    void startWithConflicts(std::initializer_list<int> conflictSlots) {
        joinAccount();
        // The rows go straight into the database, and the restart makes the app read them. Slot 7
        // gets a rival version called "Cloud 7", saved by "Other".
        for (const int slot : conflictSlots)
            sql(QString("INSERT INTO patchConflict VALUES (%1, 'Cloud %1', 'Other', '2021-2-1 08:30:00', 1)")
                    .arg(slot));
        restart();
        openProfile();
    }

    // Also closes the alert, so that the next tap reaches the screen beneath it.
    void expectAlert(const QString& title, const QString& message) {
        EXPECT_THAT(screen.texts(), IsSupersetOf({title, message}));
        screen.tap("OK");
    }

    bool showsBadge() const { return screen.shows("!"); }

    // The name comes first and the parameters after it, so first() is the name and mid(1) the
    // sound alone.
    static QStringList firstPreset() {
        return sql("SELECT name FROM patch WHERE id = 1") +
               sql("SELECT parameterId, value FROM patchParameter WHERE patchId = 1 ORDER BY parameterId");
    }

    TestService service;
    // The secrets of the phones that aren't in hand, by phone name.
    QHash<QString, QHash<QString, QByteArray>> secretsOfPhone;
    QList<QPointF> formFields;
};

TEST_F(Account, APresetSavedOnOnePhoneArrivesOnAnother) {
    EXPECT_TRUE(showsBadge());
    openProfile();
    EXPECT_TRUE(screen.shows("not connected"));
    signUp();
    EXPECT_TRUE(screen.shows(EMAIL));
    // Holding the upload back keeps the progress text on the screen long enough to be checked. The
    // account is new, so all 100 presets go up.
    service.stall(UPLOAD, [&] { logIn(); });
    EXPECT_THAT(screen.texts(), IsSupersetOf({"Uploading 100 presets", "LOGOUT"}));
    service.release();
    clock.settle();
    EXPECT_TRUE(screen.shows("Updated: 09:07 on 05/03/2021"));
    EXPECT_FALSE(showsBadge());

    leaveMenu();
    const QStringList factory = firstPreset();
    editAndSave("Shared Sound");
    const QStringList saved = firstPreset();
    // Makes sure that the drag changed the sound. Without this, the comparison on the second phone
    // could pass although only the name had travelled.
    ASSERT_NE(saved.mid(1), factory.mid(1));

    pickUp("Second");
    openProfile();
    logIn();
    leaveMenu();
    EXPECT_TRUE(screen.shows("Shared Sound"));
    EXPECT_EQ(firstPreset(), saved);
}

// The parameter pairs the button to tap, which shows a name in capitals, with the name that must
// survive on both phones.
class BothPhonesEdit : public Account, public testing::WithParamInterface<std::pair<QString, QString>> {};

TEST_P(BothPhonesEdit, AndEndWithThePresetThatTheUserChose) {
    const auto& [button, keptName] = GetParam();
    bothPhonesJoin();
    // Both save slot 00. The second phone hasn't fetched the first one's save when it stores its
    // own, so its upload meets a newer version and one conflict arises.
    for (const QString name : {"First", "Second"}) {
        pickUp(name);
        editAndSave("From " + name);
    }
    EXPECT_TRUE(showsBadge());
    openProfile();
    EXPECT_THAT(screen.texts(), Contains("Updated: 09:07 on 05/03/2021 (1 Conflict)"));
    EXPECT_TRUE(screen.shows("@cloudSyncConflict"));

    screen.tap("RESOLVE CONFLICTS");
    EXPECT_THAT(screen.texts(), IsSupersetOf({"00", "1/1", "FROM SECOND", "Second", "FROM FIRST", "First",
                                              "09:07 5/3/2021"}));
    screen.tap(button);
    clock.advance(1500ms);
    EXPECT_FALSE(showsBadge());
    EXPECT_FALSE(screen.shows("RESOLVE CONFLICTS"));
    EXPECT_TRUE(screen.shows("Updated: 09:07 on 05/03/2021"));
    const QStringList kept = firstPreset();
    EXPECT_EQ(kept.first(), keptName);

    pickUp("First");
    // Long enough for the next periodic sync test, which tells the first phone how the conflict
    // was settled.
    clock.advance(20s);
    EXPECT_EQ(firstPreset(), kept);
    EXPECT_TRUE(screen.shows(keptName));
    EXPECT_FALSE(showsBadge());
}

INSTANTIATE_TEST_SUITE_P(Account, BothPhonesEdit,
                         testing::Values(std::pair("FROM SECOND", "From Second"),
                                         std::pair("FROM FIRST", "From First")));

// One way for the other phone's save to arrive. The slot is written as the LIBRARY panel shows it;
// SQL reads "05" as the number 5 all the same.
struct Arrival {
    QString slot;
    QByteArray syncRequired;
    // In the LIBRARY panel, once it has arrived.
    QString listed;
};

// GoogleTest finds this by argument-dependent lookup to describe a failing case, so it has to stay
// in the namespace of Arrival.
void PrintTo(const Arrival& arrival, std::ostream* out) {
    *out << "slot " << arrival.slot.toStdString() << ", sync " << arrival.syncRequired.toStdString();
}

class AnUnsavedEdit : public Account, public testing::WithParamInterface<Arrival> {};

// Whether the other phone's preset comes with an edits sync or a full one, and whatever its slot.
TEST_P(AnUnsavedEdit, StaysOnTheScreenWhenAnotherPhonesSaveArrives) {
    const auto& [slot, syncRequired, listed] = GetParam();
    bothPhonesJoin();
    leaveMenu();
    choosePreset(slot);
    editAndSave("From Second");

    pickUp("First");
    // The slot as it was stored before the edit. It must read the same after the sync, which shows
    // that the sync didn't write the unsaved edit to the database.
    const QStringList stored = firstPreset();
    turnGain(75);
    const QStringList edited{"Gain", "5.5", "3.0", "00", "First Light", "SAVE"};
    ASSERT_THAT(screen.texts(), IsSupersetOf(edited));
    service.answerNext(SYNC_TEST, {200, syncRequired});
    clock.advance(20s);
    EXPECT_THAT(screen.texts(), IsSupersetOf(edited));
    EXPECT_THAT(sql("SELECT name FROM patch WHERE number = " + slot), ElementsAre("From Second"));
    EXPECT_EQ(firstPreset(), stored);
    // An upload that comes with the sync must leave out the slot being edited.
    EXPECT_THAT(uploadedPresets(), Not(Contains("0 First Light")));
    screen.openPanel("LIBRARY");
    EXPECT_TRUE(screen.shows(listed));
    screen.closePanel();

    saveAs("Mine");
    // Saving sends this one preset and nothing else, and with no conflict, since the other phone
    // had changed a different slot.
    EXPECT_THAT(uploadedPresets(), ElementsAre("0 Mine"));
    EXPECT_THAT(sql("SELECT name, uploaded FROM patch WHERE number = 0"), ElementsAre("Mine|1"));
}

INSTANTIATE_TEST_SUITE_P(Account, AnUnsavedEdit,
                         testing::Values(Arrival{"05", "1", "From Second"},
                                         Arrival{"05", "2", "From Second"}),
                         [](const auto& arrival) {
                             // Gives names such as Slot05InAnEditsSync; GoogleTest accepts only
                             // letters, digits and underscores in them.
                             return QString("Slot%1In%2Sync")
                                 .arg(arrival.param.slot,
                                      arrival.param.syncRequired == "1" ? "AnEdits" : "AFull")
                                 .toStdString();
                         });

// True leaves the edit by switching to amp mode, false by choosing another preset.
class AnUnsavedEditLeftBehind : public Account, public testing::WithParamInterface<bool> {};

// For another slot, or for amp mode, while a sync brings what the other phone saved elsewhere.
TEST_P(AnUnsavedEditLeftBehind, IsThereOnTheReturn) {
    const bool forAmpMode = GetParam();
    bothPhonesJoin();
    leaveMenu();
    choosePreset("05");
    editAndSave("From Second");

    if (forAmpMode) {
        amp.switchOn();
        // The test that a connection brings would fetch the other phone's save before the edit.
        service.answerNext(SYNC_TEST, {200, "0"});
    }
    pickUp("First");
    if (forAmpMode) {
        clock.advance(12s);
        screen.tap("@slave");
    }
    turnGain(75);
    const QStringList edited{"Gain", "5.5", "00", "First Light", "SAVE"};
    ASSERT_THAT(screen.texts(), IsSupersetOf(edited));
    if (forAmpMode)
        screen.tap("@master");
    else
        choosePreset("01");
    // Confirms that the edit really was left before the sync arrives; otherwise the test would
    // repeat the one above.
    ASSERT_TRUE(screen.shows(forAmpMode ? "PRESET" : "LIBRARY"));
    service.answerNext(SYNC_TEST, {200, "1"});
    clock.advance(20s);
    ASSERT_THAT(sql("SELECT name FROM patch WHERE number = 5"), ElementsAre("From Second"));

    if (forAmpMode)
        screen.tap("@slave");
    else
        choosePreset("00");
    EXPECT_THAT(screen.texts(), IsSupersetOf(edited));
    // After the return a full sync runs as well, and it must not upload the edit as if it had been
    // saved.
    service.answerNext(SYNC_TEST, {200, "2"});
    clock.advance(20s);
    EXPECT_THAT(uploadedPresets(), Not(Contains("0 First Light")));
}

INSTANTIATE_TEST_SUITE_P(Account, AnUnsavedEditLeftBehind, testing::Bool(),
                         [](const auto& test) { return test.param ? "ForAmpMode" : "ForAnotherSlot"; });

// The second phone saves slot 00, and the first phone's sync brings that save while its own edit of the slot
// is unsaved.
class AnEditOverAnotherPhonesSave : public Account {
protected:
    // The order sets up the clash: the second phone saves slot 00, the first turns its gain
    // unsaved, and only then does the sync bring the save in. The closing ASSERT is fatal, so
    // GoogleTest skips the test body if the save didn't arrive.
    void SetUp() override {
        Account::SetUp();
        bothPhonesJoin();
        leaveMenu();
        editAndSave("From Second");
        pickUp("First");
        turnGain(75);
        service.answerNext(SYNC_TEST, {200, "1"});
        clock.advance(20s);
        ASSERT_THAT(sql("SELECT name FROM patch WHERE number = 0"), ElementsAre("From Second"));
    }
};

TEST_F(AnEditOverAnotherPhonesSave, IsMeasuredAgainstThatSave) {
    // The turned gain stays at 5.5, but the name is now that of the preset that arrived.
    EXPECT_THAT(screen.texts(), IsSupersetOf({"Gain", "5.5", "00", "From Second", "SAVE"}));
    screen.openPanel("LIBRARY");
    EXPECT_FALSE(screen.shows("First Light"));
    screen.closePanel();

    // Brings the gain back to 3.0, the value before the edit. SAVE still shows, because the edit
    // is now compared with "From Second", which has another gain.
    turnGain(-73);
    EXPECT_THAT(screen.texts(), IsSupersetOf({"Gain", "3.0", "From Second", "SAVE"}));
    service.answerNext(SYNC_TEST, {200, "2"});
    clock.advance(20s);
    EXPECT_THAT(uploadedPresets(), Not(Contains("0 First Light")));
    EXPECT_THAT(uploadedPresets(), Not(Contains("0 From Second")));
}

// The base fixture is already a GoogleTest test, so the parameter is added through
// WithParamInterface alone.
class AnEditSavedOverAnotherPhonesSave : public AnEditOverAnotherPhonesSave,
                                         public testing::WithParamInterface<std::pair<QString, QString>> {};

TEST_P(AnEditSavedOverAnotherPhonesSave, IsAConflictForTheUserToSettle) {
    const auto& [button, keptName] = GetParam();
    saveAs("Mine");
    EXPECT_THAT(uploadedPresets(), Not(Contains("0 Mine")));
    // The user's version is stored but not marked as uploaded, and it keeps its old row version.
    // The other phone's version waits in patchConflict until the user chooses.
    EXPECT_THAT(storedUploads("0"), ElementsAre("0|Mine|0|1234"));
    EXPECT_THAT(sql("SELECT slot, name, modifiedUsing, status FROM patchConflict"),
                ElementsAre("0|From Second|Second|1"));
    EXPECT_TRUE(showsBadge());

    openProfile();
    EXPECT_TRUE(screen.shows("@cloudSyncConflict"));
    screen.tap("RESOLVE CONFLICTS");
    EXPECT_THAT(screen.texts(), IsSupersetOf({"00", "1/1", "MINE", "First", "FROM SECOND", "Second"}));
    screen.tap(button);
    clock.advance(1500ms);
    EXPECT_FALSE(showsBadge());
    // Whichever version was chosen ends up in the slot and counts as uploaded; "Mine" therefore
    // has to be sent after all.
    EXPECT_THAT(sql("SELECT name, uploaded FROM patch WHERE number = 0"), ElementsAre(keptName + "|1"));
    EXPECT_THAT(sql("SELECT * FROM patchConflict"), IsEmpty());

    pickUp("Second");
    clock.advance(20s);
    EXPECT_THAT(sql("SELECT name FROM patch WHERE number = 0"), ElementsAre(keptName));
    EXPECT_FALSE(showsBadge());
}

INSTANTIATE_TEST_SUITE_P(Account, AnEditSavedOverAnotherPhonesSave,
                         testing::Values(std::pair("FROM SECOND", "From Second"), std::pair("MINE", "Mine")),
                         [](const auto& test) {
                             return test.param.first == "MINE" ? "KeepMine" : "KeepTheirs";
                         });

// Nothing is edited: the save dialog of the first phone's LIBRARY list holds slot 00 as it was read, and
// stays open while the sync brings the second phone's save of the slot.
TEST_F(Account, APresetSavedFromADialogOpenAcrossAnotherPhonesSaveIsAConflict) {
    bothPhonesJoin();
    leaveMenu();
    editAndSave("From Second");
    pickUp("First");
    screen.openPanel("LIBRARY");
    // Taps the arrow in the row of slot 00: the column comes from the icon and the height from the
    // number.
    screen.tap(QPointF(screen.middleOf("@drillDown").x(), screen.middleOf("00").y()));
    clock.advance(1s);
    ASSERT_THAT(screen.texts(), IsSupersetOf({"SAVE PRESET", "00", "First Light", "UNDO", "SAVE"}));
    service.answerNext(SYNC_TEST, {200, "1"});
    clock.advance(20s);
    // Proves that the slot changed underneath the open dialog, which is what the save then has to
    // notice.
    ASSERT_THAT(sql("SELECT name FROM patch WHERE number = 0"), ElementsAre("From Second"));

    screen.tap(TITLE_FIELD);
    screen.play("type 'Mine'");
    screen.tap("SAVE");
    clock.advance(1s);
    EXPECT_THAT(storedUploads("0"), ElementsAre("0|Mine|0|1234"));
    EXPECT_THAT(sql("SELECT slot, name, modifiedUsing, status FROM patchConflict"),
                ElementsAre("0|From Second|Second|1"));
    EXPECT_TRUE(showsBadge());
    // A further sync must not push the disputed preset up while the conflict is open.
    clock.advance(20s);
    EXPECT_THAT(uploadedPresets(), Not(Contains("0 Mine")));

    pickUp("Second");
    clock.advance(20s);
    EXPECT_THAT(sql("SELECT name FROM patch WHERE number = 0"), ElementsAre("From Second"));
}

TEST_F(Account, ALogInWhileConnectedLeavesTheAmpAndItsEditedPresetAlone) {
    amp.switchOn();
    // The app starts again with the amp switched on, and the 12 seconds give it time to connect.
    restart();
    clock.advance(12s);
    ASSERT_TRUE(screen.shows("PRESET"));
    // The amp reports that control 70 (hex 46) has gone to 127 (hex 7F), which the screen shows as
    // 10.0. This is an edit that the log-in must not disturb.
    amp.send(hex("B0 46 7F"));
    // From here on, whatever the amp receives was caused by the log-in and its sync, and there
    // must be nothing.
    amp.clearReceived();

    openProfile();
    signUp();
    logIn();
    clock.settle();
    leaveMenu();

    EXPECT_THAT(service.requestsTo(UPLOAD), SizeIs(1));
    EXPECT_THAT(amp.received(), IsEmpty());
    EXPECT_EQ(amp.activePreset().control(70), 127);
    EXPECT_THAT(screen.texts(), IsSupersetOf({"PRESET", "00", "Amber Chime", "10.0", "SAVE"}));
}

TEST_F(Account, TheFactoryResetRestoresTheLibrary) {
    joinAccount();
    leaveMenu();
    const QStringList factory = firstPreset();
    editAndSave("Mine");
    openProfile();
    screen.tap("RESET TESSARY PRESETS");
    screen.tap("Cancel");
    EXPECT_THAT(service.requestsTo(RESET), IsEmpty());

    // The first attempt fails on purpose. While it is held back LOGOUT is tapped, and that must
    // have no effect: the screen afterwards still shows a synced account.
    service.answerNext(RESET, {500});
    screen.tap("RESET TESSARY PRESETS");
    service.stall(RESET, [&] { screen.tap("Reset All Presets"); });
    EXPECT_TRUE(screen.shows("Restoring factory presets"));
    screen.tap("LOGOUT");
    service.release();
    clock.settle();
    expectAlert("Factory Reset Failed",
                "Sorry, it wasn't possible to reset your presets. Please try again soon.");
    EXPECT_TRUE(screen.shows("Updated: 09:07 on 05/03/2021"));

    // At each sync event the listener looks for the number that comes next, so the count reaches
    // 100 only if every step was on the screen, in order.
    int stepsShown = 0;
    hub().patchSyncManager()->addEventListener(PatchesSyncEvent::PATCHES_SYNC_EVENT, this, [&] {
        if (findSight(app->window().stage(), QString("Saving preset %1 of 100").arg(stepsShown + 1)))
            ++stepsShown;
    });
    screen.tap("RESET TESSARY PRESETS");
    screen.tap("Reset All Presets");
    EXPECT_EQ(stepsShown, 100);
    EXPECT_EQ(firstPreset(), factory);
}

TEST_F(Account, AnExpiredTokenIsRenewedSilentlyAtStart) {
    joinAccount();
    stop();
    // Fifteen days outlast the token. The two token requests are the log-in of joinAccount() and
    // the silent one at the start, and the date shown moves from 5 to 20 March.
    clock.advance(15 * 24h);
    start();
    EXPECT_THAT(service.requestsTo(TOKEN), SizeIs(2));
    EXPECT_FALSE(showsBadge());
    openProfile();
    EXPECT_THAT(screen.texts(), IsSupersetOf({"LOGOUT", "Updated: 09:07 on 20/03/2021"}));
}

TEST_F(Account, ALogOutForgetsAllButTheAddressAndRaisesTheBadge) {
    joinAccount();
    EXPECT_FALSE(showsBadge());
    screen.tap("LOGOUT");
    EXPECT_TRUE(showsBadge());
    EXPECT_THAT(screen.texts(), IsSupersetOf({EMAIL, "Password", "LOGIN", "REGISTER", "not connected"}));
    EXPECT_FALSE(screen.shows("SYNC NOW"));
    EXPECT_EQ(SecureLocalSettings::GetTessaryServiceAuthKey(), "");
    EXPECT_EQ(SecureLocalSettings::GetTessaryServicePassword(), "");
    // Shows that the signed-out state was stored and not just held in memory.
    restart();
    EXPECT_TRUE(showsBadge());
}

TEST_F(Account, TheErrorLogIsUploadedOnceInARun) {
    hub().addLog("Error", "It broke", "here");
    screen.play("background\nforeground");
    clock.settle();
    joinAccount();
    screen.tap("SYNC NOW");
    // Joining and SYNC NOW make two uploads, yet the log goes up with one of them alone and is
    // then gone from the database.
    EXPECT_THAT(service.requestsTo(UPLOAD), SizeIs(2));
    EXPECT_THAT(service.requestsTo(LOGS), SizeIs(1));
    EXPECT_EQ(service.lastBodySentTo(LOGS)[0]["message"], "It broke");
    EXPECT_THAT(sql("SELECT * FROM log"), IsEmpty());
}

TEST_F(Account, AfterAStalledSyncTheButtonsComeBack) {
    joinAccount();
    service.stall(UPLOAD, [&] { screen.tap("SYNC NOW"); });
    // The screen is closed and opened again while the upload hangs. The new screen has to know
    // that a sync is running, so the reset button doesn't open its confirmation.
    closeProfile();
    screen.tap("MY KESTRANE");
    screen.tap("RESET TESSARY PRESETS");
    EXPECT_FALSE(screen.shows("Reset All Presets"));

    // After 30 seconds without an answer the upload counts as failed, although the service is
    // released afterwards. The next SYNC NOW must work again.
    clock.advance(30s);
    service.release();
    clock.settle();
    expectAlert("Error Uploading Presets",
                "Sorry, uploading presets to the MyKestrane service failed. Please try again later.");
    EXPECT_TRUE(screen.shows("Sync Failed"));
    screen.tap("SYNC NOW");
    EXPECT_TRUE(screen.shows("Updated: 09:07 on 05/03/2021"));
}

TEST_F(Account, TheSignUpFormSaysWhatIsWrong) {
    // Each entry breaks one rule and passes those before it. A last name alone is enough as a
    // name. "short " has six characters but five once trimmed, so it is too short, while "secret"
    // and "secret " differ because the two passwords are compared as typed.
    const std::pair<QStringList, QString> cases[] = {
        {{" ", "", EMAIL, "secret", "secret"}, "Please enter a name"},
        {{"", "Byron", "ada", "secret", "secret"}, "Please enter a valid email address"},
        {{"Ada", "", EMAIL, "short ", "short "}, "Please enter a password with a minimum of 6 characters"},
        {{"Ada", "", EMAIL, "secret", "secret "}, "The password and confirmation do not match"},
    };
    openProfile();
    screen.tap("REGISTER");
    for (const auto& [texts, complaint] : cases) {
        fillInForm(texts);
        screen.tap("Submit Registration");
        EXPECT_THAT(screen.texts(), Contains(complaint));
        screen.tap("OK");
    }
    EXPECT_THAT(service.requestsTo(SIGN_UP), IsEmpty());

    // The spaces around each text are gone from the request, the password's included. The
    // refusal's own message is what the alert shows.
    fillInForm({" Ada", "Byron ", EMAIL, " secret", " secret"});
    service.answerNext(SIGN_UP, {400, R"({"Message": "Closed today"})"});
    screen.tap("Submit Registration");
    expectAlert("Registration Failed", "Closed today");
    EXPECT_EQ(service.lastBodySentTo(SIGN_UP), QJsonObject({{"FirstName", "Ada"},
                                                            {"LastName", "Byron"},
                                                            {"Email", EMAIL},
                                                            {"Password", "secret"},
                                                            {"ConfirmPassword", "secret"}}));
    // Cancel puts the form away without emptying it: the last name is there again when the form is
    // reopened.
    screen.play("tap Cancel\nexpect-no Byron 0\ntap REGISTER\nexpect Byron 0");
}

TEST_F(Account, AFailedLogInSaysWhyAndStoresNothing) {
    openProfile();
    // The address is asked for first and the password second; only with both does the request go
    // out. Nobody has registered, so the service turns it down.
    screen.tap("LOGIN");
    expectAlert("Missing Details", "Please enter your Email address");
    screen.typeInto("Email Address", EMAIL);
    screen.tap("LOGIN");
    expectAlert("Missing Details", "Please enter your Password");
    logIn();
    expectAlert("Login Failed", "The email address or the password is wrong.");
    EXPECT_TRUE(screen.shows("Password"));
    EXPECT_EQ(SecureLocalSettings::GetTessaryServiceUsername(), "");
}

TEST_F(Account, ALogInIsSeenThroughAfterTheScreenHasClosed) {
    openProfile();
    signUp();
    service.answerNext(SYNC_TEST, {200, "0"});
    // The log-in hangs while LOGIN is tapped a second time and the screen is closed. One token
    // request shows that the second tap was ignored, and the stored password shows that the log-in
    // finished without its screen.
    service.stall(TOKEN, [&] { logIn(); });
    screen.tap("LOGIN");
    closeProfile();
    service.release();
    clock.settle();

    EXPECT_THAT(service.requestsTo(TOKEN), SizeIs(1));
    EXPECT_THAT(service.requestsTo(SYNC_TEST), SizeIs(1));
    EXPECT_EQ(SecureLocalSettings::GetTessaryServicePassword(), PASSWORD);
    EXPECT_FALSE(showsBadge());
    screen.tap("MY KESTRANE");
    EXPECT_THAT(screen.texts(), IsSupersetOf({"LOGOUT", "Not Synced"}));
}

TEST_F(Account, APhoneThatLoggedOutAndInAgainHearsOfTheOtherPhonesSaves) {
    bothPhonesJoin();
    leaveMenu();
    choosePreset("05");
    editAndSave("From Second");

    pickUp("First");
    openProfile();
    screen.tap("LOGOUT");
    restart();
    openProfile();
    // The log-in's own sync test is told that there is nothing to fetch, so the other phone's save
    // has to come with a later periodic test.
    service.answerNext(SYNC_TEST, {200, "0"});
    logIn();
    leaveMenu();
    clock.advance(20s);
    EXPECT_THAT(sql("SELECT name FROM patch WHERE number = 5"), ElementsAre("From Second"));
}

TEST_F(Account, WhenTheSilentLogInAndTheUsersOwnFailTheMenuSaysSo) {
    joinAccount();
    stop();
    clock.advance(15 * 24h);
    const ServiceReply refusal{400, R"({"error": "invalid_grant", "error_description": "Stale password"})"};
    // One refusal is queued for the silent log-in at the start, which hangs, and another for the
    // user's own. When the silent one finally fails too, the badge has to show.
    service.answerNext(TOKEN, refusal);
    service.stall(TOKEN, [&] { start(); });
    openProfile();
    service.answerNext(TOKEN, refusal);
    logIn();
    expectAlert("Login Failed", "Stale password");
    service.release();
    clock.settle();

    leaveMenu();
    EXPECT_TRUE(showsBadge());
}

// A service whose log-ins last 30 seconds.
class ShortLogIns : public Account {
protected:
    ShortLogIns() : Account(HostKind::Android, 30s) {}

    static inline const ServiceReply refusal{
        400, R"({"error": "invalid_grant", "error_description": "Stale password"})"};
};

TEST_F(ShortLogIns, AreRenewedSilentlyAndTheSyncTestsGoOn) {
    joinAccount();
    leaveMenu();
    // Forgets the requests of joining, so that the counts below cover just the 50 seconds that
    // follow. One token of 30 seconds runs out in that time and its successor is still good, hence
    // a single token request.
    service.forget();
    clock.advance(50s);
    EXPECT_THAT(service.requestsTo(TOKEN), SizeIs(1));
    EXPECT_THAT(service.requestsTo(SYNC_TEST), SizeIs(2));
    EXPECT_THAT(service.requestsTo(UPLOAD), SizeIs(1));
    EXPECT_FALSE(showsBadge());
    openProfile();
    EXPECT_TRUE(screen.shows("LOGOUT"));
}

TEST_F(ShortLogIns, WhenTheRenewalIsRefusedTheMenuSaysSoUntilTheUserLogsIn) {
    joinAccount();
    leaveMenu();
    service.answerNext(TOKEN, refusal);
    // Just past the 30 seconds that the token lasts, so the renewal has been tried and refused.
    clock.advance(32s);
    EXPECT_TRUE(showsBadge());
    service.forget();
    clock.advance(60s);
    // After a refusal the app stays quiet: in a whole minute it neither repeats the log-in nor
    // tests for a sync.
    EXPECT_THAT(service.requests(), IsEmpty());

    openProfile();
    EXPECT_TRUE(screen.shows("LOGIN"));
    service.answerNext(SYNC_TEST, {200, "0"});
    logIn();
    leaveMenu();
    EXPECT_FALSE(showsBadge());
    clock.advance(20s);
    // Counted since forget(): one test with the log-in and one in the 20 seconds after it, so the
    // periodic tests are running again.
    EXPECT_THAT(service.requestsTo(SYNC_TEST), SizeIs(2));
}

class ShortLogInsAway : public ShortLogIns, public testing::WithParamInterface<bool> {};

// The token runs out while the app is in the background, and the stored password is taken or refused.
TEST_P(ShortLogInsAway, AreRenewedOnTheReturn) {
    const bool refused = GetParam();
    joinAccount();
    leaveMenu();
    screen.play("background");
    // Longer than the token lasts. The requests are forgotten just before the return, so the
    // counts show what coming to the foreground causes.
    clock.advance(45s);
    service.forget();
    if (refused)
        service.answerNext(TOKEN, refusal);
    screen.play("foreground");
    clock.settle();
    EXPECT_THAT(service.requestsTo(TOKEN), SizeIs(1));
    EXPECT_EQ(showsBadge(), refused);
    // With a renewed log-in the return brings one upload and the periodic tests go on. With a
    // refused one neither happens, and the password isn't tried again.
    EXPECT_THAT(service.requestsTo(UPLOAD), SizeIs(refused ? 0 : 1));
    clock.advance(20s);
    EXPECT_THAT(service.requestsTo(SYNC_TEST), SizeIs(refused ? 0 : 1));
    EXPECT_THAT(service.requestsTo(TOKEN), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Account, ShortLogInsAway, testing::Bool(),
                         [](const auto& test) { return test.param ? "Refused" : "Taken"; });

class AccountOnAPhone : public Account, public testing::WithParamInterface<HostKind> {
protected:
    // GetParam() is static, so it can be used here although the parameter interface, a later base,
    // isn't constructed yet.
    AccountOnAPhone() : Account(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Both, AccountOnAPhone, testing::Values(HostKind::Android, HostKind::IOS),
                         [](const auto& test) { return test.param == HostKind::IOS ? "iOS" : "Android"; });

TEST_P(AccountOnAPhone, ASaveWithoutAnAccountIsQuietAndGoesUpWithTheFirstSyncAfterALogIn) {
    editAndSave("Never Signed In");
    EXPECT_FALSE(screen.shows("Error Uploading Presets"));
    EXPECT_THAT(service.requests(), IsEmpty());

    joinAccount();
    screen.tap("LOGOUT");
    leaveMenu();
    choosePreset("09");
    editAndSave("Signed Out");
    EXPECT_FALSE(screen.shows("Error Uploading Presets"));
    // The one upload is that of joining, which took slot 0 along. The save made after the log-out
    // waits with its uploaded mark at 0.
    EXPECT_THAT(service.requestsTo(UPLOAD), SizeIs(1));
    EXPECT_THAT(sql("SELECT number, name, uploaded FROM patch WHERE number IN (0, 9)"),
                ElementsAre("0|Never Signed In|1", "9|Signed Out|0"));

    openProfile();
    // An edits sync sends just what isn't marked as uploaded, here slot 9.
    service.answerNext(SYNC_TEST, {200, "1"});
    logIn();
    EXPECT_THAT(uploadedPresets(), ElementsAre("9 Signed Out"));
    EXPECT_THAT(sql("SELECT uploaded FROM patch WHERE number = 9"), ElementsAre("1"));
}

TEST_P(AccountOnAPhone, WithAnAccountAFailedUploadAfterASaveIsAnnouncedOnce) {
    joinAccount();
    leaveMenu();
    service.answerNext(UPLOAD, {500});
    editAndSave("First Try");
    expectAlert("Error Uploading Presets",
                "Sorry, uploading presets to the MyKestrane service failed. Please try again later.");
    choosePreset("09");
    service.answerNext(UPLOAD, {500});
    editAndSave("Second Try");
    EXPECT_FALSE(screen.shows("Error Uploading Presets"));
    // Joining made one upload and each save another, so the second failure did happen and was
    // merely not announced.
    EXPECT_THAT(service.requestsTo(UPLOAD), SizeIs(3));
}

TEST_P(AccountOnAPhone, OfTwoOverlappingLogInsTheUsersOwnDecides) {
    joinAccount();
    leaveMenu();
    // What the silent log-in at the start is answered after the user's own has gone through: once
    // a refusal and once an outdated token. Each round begins 15 days later, so the expected dates
    // are 20 March and 4 April.
    const std::pair<ServiceReply, QString> slowAnswers[] = {
        {{400, R"({"error": "invalid_grant", "error_description": "Stale password"})"},
         "Updated: 09:07 on 20/03/2021"},
        {{200, R"({"access_token": "stale", ".expires": "Sat, 01 May 2021 09:07:03 GMT"})"},
         "Updated: 09:07 on 04/04/2021"},
    };
    for (const auto& [slowAnswer, synced] : slowAnswers) {
        stop();
        clock.advance(15 * 24h);
        service.answerNext(TOKEN, slowAnswer);
        service.stall(TOKEN, [&] { start(); });
        openProfile();
        service.answerNext(SYNC_TEST, {200, "0"});
        logIn();
        EXPECT_TRUE(screen.shows("LOGOUT"));
        service.release();
        clock.settle();

        EXPECT_FALSE(screen.shows("Login Failed"));
        EXPECT_TRUE(screen.shows("LOGOUT"));
        EXPECT_NE(SecureLocalSettings::GetTessaryServiceAuthKey(), "stale");
        // A sync that works shows that the user's token is still the one in use.
        screen.tap("SYNC NOW");
        EXPECT_TRUE(screen.shows(synced));
        leaveMenu();
        EXPECT_FALSE(showsBadge());
    }
    // One token request for joining, and two in each of the two rounds.
    EXPECT_THAT(service.requestsTo(TOKEN), SizeIs(5));
}

TEST_P(AccountOnAPhone, WhatTheServiceAcceptedIsKeptWithItsRowVersion) {
    joinAccount();
    // Signed out, both saves stay on the phone and then go up together in one request, which the
    // service can answer slot by slot.
    screen.tap("LOGOUT");
    leaveMenu();
    editAndSave("Refused");
    choosePreset("09");
    editAndSave("Accepted");

    openProfile();
    service.answerNext(SYNC_TEST, {200, "1"});
    // Slot 0 is refused and slot 9 accepted with a new row version. Only slot 9 may be marked as
    // uploaded and take "v2"; slot 0 keeps 1234 and is sent again by the next sync.
    service.answerNext(UPLOAD, {200, R"([{"Number": 0, "ServerSaveResult": "InvalidData"},
                                         {"Number": 9, "ServerSaveResult": "Ok", "RowVersion": "v2"}])"});
    logIn();
    expectAlert("Invalid Data", "Sorry, failed to upload 1 presets due to invalid Device and Parameter data");
    EXPECT_THAT(uploadedPresets(), ElementsAre("0 Refused", "9 Accepted"));
    EXPECT_THAT(storedUploads("0, 9"), ElementsAre("0|Refused|0|1234", "9|Accepted|1|v2"));

    service.answerNext(UPLOAD, {200, "[]"});
    screen.tap("SYNC NOW");
    EXPECT_THAT(uploadedPresets(), ElementsAre("0 Refused"));
}

TEST_P(AccountOnAPhone, TheProfileStaysUsableWhileAnUploadRuns) {
    joinAccount();
    leaveMenu();
    // The upload that follows the save is held back, so the screen is opened and checked while it
    // runs.
    service.stall(UPLOAD, [&] { editAndSave("Mine"); });
    clock.advance(1s);
    openProfile();

    // Beside the caption, on the button itself.
    std::vector<QPoint> buttons;
    for (const QString caption : {"SYNC NOW", "RESET TESSARY PRESETS", "LOGOUT"})
        buttons.push_back(
            QPointF(screen.boundsOf(caption).left() - 8, screen.middleOf(caption).y()).toPoint());
    const auto colours = [&] {
        const QImage stage = app->window().grabStage();
        QList<Colour> seen;
        // The mask drops the alpha bits that QImage puts into a pixel, leaving the plain colour.
        for (const QPoint& button : buttons)
            seen << (stage.pixel(button) & WHITE);
        return seen;
    };
    const QList<Colour> usable = colours();
    QList<QList<Colour>> whileSaving;
    hub().patchSyncManager()->addEventListener(
        PatchesSyncEvent::PATCHES_SYNC_EVENT, this, [&](const PatchesSyncEvent& status) {
            if (status.Mode == PatchSyncManagerMode::MODE_SAVING_PATCHES)
                whileSaving << colours();
        });
    screen.tap("RESET TESSARY PRESETS");
    EXPECT_TRUE(screen.shows("Confirm Reset of Presets"));
    screen.tap("Cancel");

    service.release();
    clock.settle();
    // Exactly one event of the saving mode may come, and the three buttons must look then as they
    // did during the upload.
    EXPECT_THAT(whileSaving, ElementsAre(usable));
    EXPECT_TRUE(screen.shows("Updated: 09:07 on 05/03/2021"));
}

TEST_F(Account, AVersionsLinesStartOnePaddingBelowTheTopOfItsButton) {
    constexpr Colour BUTTON = 0x78694D;
    startWithConflicts({7});
    screen.tap("RESOLVE CONFLICTS");
    const QRectF cloud = screen.boundsOf("CLOUD 7");
    const QRectF device = screen.boundsOf("Other");
    const QRectF ignore = screen.boundsOf("IGNORE");
    // Samples the stage on both sides of each edge. The button's colour 4 pixels above the text
    // and black at 6 put the top edge about 5 pixels above it, for a version and for IGNORE alike;
    // the lower edge lies about 20 pixels below the device's name.
    EXPECT_EQ(screen.colourAt({cloud.center().x(), cloud.top() - 6}), BLACK);
    EXPECT_EQ(screen.colourAt({cloud.center().x(), cloud.top() - 4}), BUTTON);
    EXPECT_EQ(screen.colourAt({device.center().x(), device.bottom() + 19}), BUTTON);
    EXPECT_EQ(screen.colourAt({device.center().x(), device.bottom() + 21}), BLACK);
    EXPECT_EQ(screen.colourAt({ignore.center().x(), ignore.top() - 6}), BLACK);
    EXPECT_EQ(screen.colourAt({ignore.center().x(), ignore.top() - 4}), BUTTON);
}

TEST_F(Account, SameForAllReachesTheConflictOnShowAndThoseAfterIt) {
    startWithConflicts({2, 7, 9, 40});
    EXPECT_TRUE(screen.shows("Updated: 09:07 on 05/03/2021 (4 Conflicts)"));
    screen.tap("RESOLVE CONFLICTS");
    // Keeps the phone's own version of slot 2, which gets status 2, and moves on to the second of
    // the four conflicts.
    screen.tap("BRIGHT PENNIES");
    EXPECT_THAT(screen.texts(), IsSupersetOf({"07", "2/4", "LAST TRAIN OUT", "CLOUD 7", "08:30 1/2/2021"}));
    screen.tap("IGNORE");
    clock.advance(60s);
    // The choice then made for slot 9 also settles slot 40. Slot 7, ignored earlier, keeps status
    // 1, and slot 2 keeps its own answer.
    screen.tap("SAME FOR ALL");
    screen.tap("CLOUD 9");

    EXPECT_FALSE(screen.shows("TAP TO KEEP:"));
    EXPECT_THAT(sql("SELECT slot, status FROM patchConflict"), ElementsAre("2|2", "7|1", "9|3", "40|3"));
    // Neither the minute with the conflicts on show nor the choices themselves have brought a
    // further sync test. It comes within 1.5 seconds of the last choice.
    EXPECT_THAT(service.requestsTo(SYNC_TEST), SizeIs(1));
    clock.advance(1500ms);
    EXPECT_THAT(service.requestsTo(SYNC_TEST), SizeIs(2));
}

} // namespace
} // namespace tessary::test
