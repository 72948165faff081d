/*
 * Starts the app under awkward conditions and checks what still works: a desktop host, a lost
 * identifier, a dropped settings table, a damaged database. It also covers the log and the
 * conflict list, which are kept in the database. Several tests start twice: the first start
 * creates the stores, the test then tampers with them, and the second start has to cope. StartUp
 * switches the amp off beforehand, so that a test decides when one appears.
 */
#include "core/objects/PatchConflict.h"
#include "platform/runtime/Trace.h"
#include "tests/support/HubTest.h"

#include <QFile>

namespace tessary::test {
namespace {

class OnADesktop : public HubTest {
protected:
    OnADesktop() : HubTest(HostKind::Windows) {}
};

TEST_F(OnADesktop, TheLibraryWorksAndNoAmpIsLookedFor) {
    start();
    hub->selectPatch(1);
    hub->togglePower(REVERB_STAGE);
    // Long enough for a search or a connection attempt to leave an event, if the desktop host made
    // one.
    clock.advance(30s);

    EXPECT_EQ(hub->patchMode(), PatchMode::TESSARY);
    EXPECT_EQ(screen.mainDials->name, "Porch Light");
    EXPECT_TRUE(hub->activePatch()->isDirty());
    EXPECT_EQ(hub->zarnPatches().at(99)->name(), "Tap to Sync");
    EXPECT_THAT(events, IsEmpty());
}

class StartUp : public HubTest {
protected:
    StartUp() { amp.switchOff(); }
};

TEST_F(StartUp, ALostInstallIdentifierIsMadeAgainAndThenKept) {
    start();
    // Discards what the first start stored. The next start has to make an identifier, and the one
    // after that must return the same one.
    secrets.items.clear();
    start();
    const QString appId = SecureLocalSettings::GetTessaryAppId();
    EXPECT_EQ(appId.size(), 36);

    start();
    EXPECT_EQ(SecureLocalSettings::GetTessaryAppId(), appId);
}

TEST_F(StartUp, WithoutItsSettingsTheAppStillShowsTheLibraryAndConnects) {
    start();
    sql("DROP TABLE setting");
    amp.switchOn();
    start();
    EXPECT_EQ(screen.mainDials->name, "Glass Harbour");
    clock.advance(1s);
    EXPECT_TRUE(hub->isConnectedToAmp());
}

TEST_F(StartUp, WithADamagedDatabaseNothingLoadsAndAnAmpDoesNoHarm) {
    QFile file(Database::filePath());
    // WriteOnly truncates the file, so afterwards it holds 4096 letters x and no SQLite header.
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    amp.switchOn();
    start();
    EXPECT_THAT(hub->tessaryPatches(), IsEmpty());

    // From here the hub is taken through scanning, connecting, amp messages, a pause and a resume
    // with no library loaded. The connection must survive while no dials are ever put on the
    // screen.
    hub->scanForAmps();
    clock.advance(2s);
    hub->setAutoConnect(false);
    amp.send(hex("C0 05 B0 46 7F"));
    clock.advance(2s);
    runtime.deactivate();
    hub->saveLogsInMemory();
    runtime.activate();
    clock.advance(30s);
    EXPECT_TRUE(hub->isConnectedToAmp());
    EXPECT_EQ(screen.mainDials, nullptr);
}

TEST_F(StartUp, OneKindOfPhoneGoesWithoutTheLogo) {
    start();
    // The logo goes when the one word is followed by the other, in that order and with these
    // capitals, on the same line. A newline, carriage return or U+2028 between them breaks the
    // match, though a later line may still match by itself. The last text repeats the first word
    // 100,000 times with no second word, so the search has to cope with a long input that almost
    // matches.
    const std::pair<QString, bool> cases[]{
        {"A Tolvane, the Ombrest 4", false}, {"Ombrest\nTolvaneOmbrest", false},
        {"Ombrest by Tolvane", true},        {"tolvane ombrest", true},
        {"Tolvane\nOmbrest", true},          {"Tolvane\rOmbrest", true},
        {"Tolvane\u2028Ombrest", true},      {QString("Tolvane").repeated(100'000), true}};
    for (const auto& [description, logo] : cases) {
        rig.link().setPhoneDescription(description);
        EXPECT_EQ(hub->showsLogo(), logo) << description.left(30).toStdString();
    }
}

using ErrorLog = StartUp;

TEST_F(ErrorLog, EntriesAreWrittenOnceAndInOrderAndWaitOutAFailure) {
    start();
    // Makes the insert of the middle entry fail. Entry three must then wait behind two, or the
    // stored order would differ from the order of logging.
    sql("CREATE TRIGGER refusal BEFORE INSERT ON log WHEN new.message = 'two' BEGIN SELECT raise(ABORT, "
        "'the disk is full'); END");
    for (const char* message : {"one", "two", "three"})
        hub->addLog(LOG_LEVEL_INFO, message);
    setTracing(true);
    testing::internal::CaptureStderr();
    hub->saveLogsInMemory();
    EXPECT_THAT(storedLog(), ElementsAre("Info|one"));
    setTracing(false);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("the disk is full\n"));

    sql("DROP TRIGGER refusal");
    // The filter leaves out entries of other levels. One must appear once only, although it was
    // already stored when the failure came.
    EXPECT_THAT(storedLog().filter("Info|"), ElementsAre("Info|one", "Info|two", "Info|three"));
}

using ConflictList = StartUp;

TEST_F(ConflictList, TheUsersChoicesAreStoredAndReadBackOnce) {
    start();
    sql("INSERT INTO patchConflict (slot, name, status) VALUES (3, 'a', 1), (7, 'b', 1), (9, 'c', 1)");
    SecureLocalSettings::SetTessaryServiceUsername("ann@example.com");
    start();
    int announcements = 0;
    hub->addEventListener(EVENT_CONFLICTS_EXIST, this, [&] { ++announcements; });

    // The numbers are positions in the list, not slots: 1 to 2 means slots 7 and 9. Position 3
    // lies past the end of the three conflicts, so the next call changes nothing and the count of
    // announcements stays at one.
    hub->setPatchConflictsStatus(1, 2, PatchConflictStatus::KEEP_SERVER);
    hub->setPatchConflictsStatus(3, 3, PatchConflictStatus::KEEP_TESSARY);
    clock.settle();
    EXPECT_THAT(sql("SELECT slot, status FROM patchConflict ORDER BY slot"),
                ElementsAre("3|1", "7|3", "9|3"));
    EXPECT_EQ(hub->patchConflicts().at(2).status, PatchConflictStatus::KEEP_SERVER);
    EXPECT_EQ(announcements, 1);
}

} // namespace
} // namespace tessary::test
