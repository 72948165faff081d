#include "services/TessaryService/PatchSyncManager.h"
#include "services/TessaryService/RequestBodies.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/TestService.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tessary::test {
namespace {

using enum PatchConflictStatus;
using testing::SizeIs;

constexpr const char* UPLOAD = "/api/patches";
constexpr const char* CONFIRM = "/api/patches/syncCompletedOk";
constexpr const char* RESET = "/api/patches/resetToFactoryPresets";

// Holds the library and the conflicts the way the hub does.
struct Library : SyncedLibrary, Owner {
    Library(deviceDA& dataAccess, Catalogue catalogue) : database(dataAccess), models(std::move(catalogue)) {}

    const PatchList& libraryPatches() const override { return patches; }
    const Catalogue& catalogue() const override { return models; }
    deviceDA& dataAccess() override { return database; }
    void resetCloudSyncCounts() override {}

    void getPatchesFromDb() override {
        database.getAllPatches({this, [this](const QueryResult<PatchList>& read) { patches = read.data; }});
    }
    void getConflictPatchesFromDb() override {
        database.getAllConflictPatches(
            {this, [this](const QueryResult<std::vector<PatchConflict>>& read) { conflicts = read.data; }});
    }
    PatchConflictStatus getPatchConflictStatus(int slot) const override {
        const auto found = std::ranges::find(conflicts, slot, &PatchConflict::slot);
        return found == conflicts.end() ? NONE : found->status;
    }
    void deleteConflictsForSlot(int slot) override {
        database.deletePatchConflict({slot}, {this, &Library::getConflictPatchesFromDb});
    }

    deviceDA& database;
    Catalogue models;
    PatchList patches;
    std::vector<PatchConflict> conflicts;
};

class PatchSync : public DatabaseTest {
protected:
    PatchSync() {
        phone.setServiceAddress(service.address());
        SecureLocalSettings::SetTessaryDeviceName("Mine");
        library.getPatchesFromDb();
        client.postRegistration({"ada@example.org", "secret", "secret", "Ada", ""});
        clock.settle();
        client.getAuthToken("ada@example.org", "secret",
                            {this, [](const AuthEvent& event) {
                                 SecureLocalSettings::SetTessaryServiceAuthKey(event.AuthCode);
                             }});
        clock.settle();
        manager.addEventListener(PatchesSyncEvent::PATCHES_SYNC_EVENT, this, &PatchSync::record);
    }

    void record(const PatchesSyncEvent& event) {
        const QString count = QString::number(event.TotalToProcess);
        if (event.SyncEventType != SyncStatus::UPDATED)
            statuses << syncStatuses.Text(event.SyncEventType).remove("PATCHES_SYNC_EVENT_TYPE_STATUS_");
        else if (event.Mode == PatchSyncManagerMode::MODE_SAVING_PATCHES)
            statuses << "saving " + QString::number(event.CurrentIndex) + '/' + count;
        else
            statuses << (event.Mode == PatchSyncManagerMode::MODE_UPLOADING ? "uploading " + count
                                                                            : "resetting");
    }

    void userSaves(int slot, const QString& name) {
        const PatchPtr copy = library.patches.at(slot)->clone();
        copy->setName(name);
        copy->ResetSavedDataFromCurrent();
        copy->isUploaded = false;
        copy->rowVersion = "1234";
        library.patches[slot] = copy;
        deviceDAO.savePatch(copy, {}, false, PatchMode::TESSARY);
    }

    void conflictIn(int slot, PatchConflictStatus status) {
        deviceDAO.upsertPatchConflict({slot, "Old", "Theirs", {}, status}, {});
        library.getConflictPatchesFromDb();
        clock.settle();
    }

    // The slot's preset as another phone would have left it.
    PatchVM verdict(int slot, const QString& result, PatchConflictStatus status = NONE) {
        PatchVM preset = PatchVM::createFromPatch(*library.patches.at(slot));
        preset.Name = "Remote";
        preset.RowVersion = "v2";
        preset.DeviceNameLastModified = "Theirs";
        preset.DateModified = "2021-2-1T08:30:00+05:00";
        preset.ServerSaveResult = result;
        preset.PatchConflictStatus = status;
        return preset;
    }

    void serviceAnswers(const std::vector<PatchVM>& verdicts) {
        service.answerNext(UPLOAD, {200, RequestBodies::toJson(verdicts)});
    }

    void sync(UploadSyncType type = UploadSyncType::EDITS) {
        manager.startPatchesSync(type);
        clock.settle();
    }

    void press(const QString& label) {
        alerts.press(label);
        clock.settle();
    }

    // Each uploaded preset as "slot:conflict status".
    QStringList uploaded() const {
        QStringList presets;
        for (const QJsonValue& preset : service.lastBodySentTo(UPLOAD).toArray())
            presets
                << QString("%1:%2").arg(preset["Number"].toInt()).arg(preset["PatchConflictStatus"].toInt());
        return presets;
    }

    static QString stored(int slot) {
        return sql(QString("SELECT name, uploaded, rowVersion FROM patch WHERE number = %1").arg(slot)).at(0);
    }
    static QStringList storedConflicts() { return sql("SELECT slot, name, status FROM patchConflict"); }
    static QStringList storedSounds() {
        return sql("SELECT name, patchId, deviceId, status FROM patchDevice JOIN patch ON id = patchId") +
               sql("SELECT patchId, parameterId, value FROM patchParameter ORDER BY 1, 2");
    }

    TestService service{clock};
    Library library{deviceDAO, readCatalogue()};
    TessaryClient client;
    PatchSyncManager manager{library, log, client};
    QStringList statuses;
};

TEST_F(PatchSync, ASavedPresetGoesUpAndIsMarkedUploaded) {
    userSaves(3, "Edited");
    EXPECT_TRUE(manager.isDueToSync());
    sync();

    EXPECT_THAT(statuses, ElementsAre("STARTED", "uploading 1", "saving 0/1", "FULL_SYNC_COMPLETED_OK"));
    const QJsonValue preset = service.lastBodySentTo(UPLOAD)[0];
    EXPECT_EQ(preset["RowVersion"], "1234");
    EXPECT_EQ(preset["DeviceNameLastModified"], "Mine");
    EXPECT_EQ(preset["PatchDeviceVMs"].toArray().size(), 7);
    EXPECT_EQ(
        preset["PatchDeviceVMs"][1],
        QJsonObject({{"DeviceId", 15},
                     {"DeviceType", 2},
                     {"IsOn", true},
                     {"PatchParameterVMs", QJsonArray{QJsonObject{{"ParameterId", 85}, {"Value", 6}},
                                                      QJsonObject{{"ParameterId", 86}, {"Value", 5.5}}}}}));
    EXPECT_THAT(stored(3).toStdString(), testing::MatchesRegex(R"(Edited\|1\|[0-9a-f]{16})"));
    EXPECT_THAT(service.requestsTo(CONFIRM), SizeIs(1));
    EXPECT_TRUE(SecureLocalSettings::GetTessaryServiceLastSyncTimestamp().startsWith("2021-3-5T09:07:03"));

    clock.advance(59min);
    EXPECT_FALSE(manager.isDueToSync());
    clock.advance(1min);
    EXPECT_TRUE(manager.isDueToSync());
}

TEST_F(PatchSync, AnUnresolvedConflictStaysOnThePhoneAndAChoiceGoesUp) {
    userSaves(1, "Disputed");
    userSaves(2, "Edited");
    conflictIn(1, UNRESOLVED);
    conflictIn(4, KEEP_TESSARY);
    conflictIn(5, KEEP_SERVER);
    serviceAnswers({});
    sync();
    EXPECT_THAT(uploaded(), ElementsAre("2:0", "4:2", "5:3"));

    serviceAnswers({});
    sync(UploadSyncType::FULL);
    EXPECT_THAT(uploaded(), SizeIs(99));
    EXPECT_THAT(uploaded(), testing::Contains("1:1").Times(0));
}

TEST_F(PatchSync, EachVerdictHasItsEffect) {
    for (const int slot : {0, 1, 3, 4, 5, 6})
        userSaves(slot, "Local");
    conflictIn(0, KEEP_TESSARY);
    conflictIn(1, KEEP_SERVER);
    conflictIn(3, KEEP_SERVER);
    conflictIn(4, KEEP_TESSARY);
    PatchVM noSuchSlot = verdict(9, "UpdatedOnOtherDevice");
    noSuchSlot.Number = 100;
    serviceAnswers({verdict(0, "Ok", KEEP_TESSARY), verdict(1, "Ok", KEEP_SERVER), verdict(2, "NewUpdate"),
                    verdict(3, "NewUpdate", KEEP_SERVER), verdict(4, "NewUpdate"), verdict(5, "Ok"),
                    verdict(5, "UpdatedOnOtherDevice"), verdict(6, "NoResult"), noSuchSlot});
    sync();

    EXPECT_THAT(sql("SELECT name, uploaded, rowVersion FROM patch WHERE number < 7"),
                ElementsAre("Local|1|v2", "Local|1|v2", "Remote|1|v2", "Remote|1|v2", "Local|0|1234",
                            "Local|0|1234", "Local|0|1234"));
    EXPECT_THAT(storedConflicts(), ElementsAre("1|Old|3", "4|Remote|1", "5|Remote|1"));
    EXPECT_EQ(library.patches[2]->name(), "Remote");
    EXPECT_EQ(library.conflicts.at(2).dateModified, QDateTime({2021, 2, 1}, {8, 30}));
    EXPECT_EQ(statuses.last(), "FULL_SYNC_COMPLETED_OK");
}

TEST_F(PatchSync, AVerdictDoesNotSpeakForWhatWasSavedAfterTheUpload) {
    userSaves(1, "First");
    serviceAnswers(
        {verdict(1, "Ok"), verdict(2, "NewUpdate"), verdict(3, "NewUpdate"), verdict(4, "NewUpdate")});
    service.stall(UPLOAD, [&] { manager.uploadPatchesOnly(); });
    userSaves(1, "Second");
    userSaves(2, "In flight");
    manager.addEventListener(PatchesSyncEvent::PATCHES_SYNC_EVENT, this, [&](const PatchesSyncEvent& event) {
        if (event.TotalToProcess == 2 && event.CurrentIndex == 0)
            userSaves(4, "Last moment");
    });
    service.release();
    clock.settle();

    EXPECT_THAT(sql("SELECT name, uploaded FROM patch WHERE number BETWEEN 1 AND 4"),
                ElementsAre("Second|0", "In flight|0", "Remote|1", "Last moment|0"));
    EXPECT_THAT(storedConflicts(), ElementsAre("2|Remote|1", "4|Remote|1"));
}

TEST_F(PatchSync, APresetThatTheCatalogueRulesOutLeavesItsSlotAlone) {
    const QStringList before = storedSounds();
    std::vector<PatchVM> verdicts(5, verdict(3, "NewUpdate"));
    verdicts[0].PatchDeviceVMs.pop_back();
    verdicts[1].PatchDeviceVMs[2].DeviceId = 9999;
    verdicts[2].PatchDeviceVMs[2].DeviceId = 6;
    verdicts[3].PatchDeviceVMs[0].PatchParameterVMs[0].ParameterId = 85;
    verdicts[4].PatchDeviceVMs[0].PatchParameterVMs[0].Value = NAN;
    serviceAnswers(verdicts);
    sync();

    EXPECT_EQ(storedSounds(), before);
    EXPECT_EQ(statuses.last(), "COMPLETED_FAILED");
    EXPECT_THAT(alerts.texts(), IsEmpty());
    EXPECT_THAT(service.requestsTo(CONFIRM), IsEmpty());
}

TEST_F(PatchSync, AValueOutOfRangeIsLimitedAndAMissingOneIsItsDefault) {
    PatchVM preset = verdict(3, "NewUpdate");
    preset.PatchDeviceVMs[1].PatchParameterVMs = {{86, 1e9}};
    serviceAnswers({preset});
    sync();
    EXPECT_THAT(sql("SELECT value FROM patchParameter WHERE patchId = 4 AND parameterId IN (85, 86) ORDER BY "
                    "parameterId"),
                ElementsAre("5.0", "10.0"));
}

TEST_F(PatchSync, TheSavesGoOnPastFiveFailuresAndStopAtTheSixth) {
    refuse("UPDATE ON patch WHEN new.number < 6");
    std::vector<PatchVM> verdicts;
    for (int slot = 1; slot <= 6; ++slot)
        verdicts.push_back(verdict(slot, "NewUpdate"));
    serviceAnswers(verdicts);
    sync();
    EXPECT_EQ(stored(6), "Remote|1|v2");
    EXPECT_TRUE(manager.syncError());
    EXPECT_THAT(alerts.texts(), IsEmpty());

    verdicts.back() = verdict(0, "NewUpdate");
    verdicts.push_back(verdict(7, "NewUpdate"));
    serviceAnswers(verdicts);
    sync();
    EXPECT_EQ(stored(7), "Last Train Out|1|");
    EXPECT_THAT(alerts.texts(),
                ElementsAre("Errors Saving Presets: Sorry, the sync has failed. Please try again soon."));
    EXPECT_THAT(service.requestsTo(CONFIRM), IsEmpty());
}

TEST_F(PatchSync, AConflictThatCouldNotBeRecordedIsNotConfirmed) {
    refuse("INSERT ON patchConflict");
    serviceAnswers({verdict(1, "UpdatedOnOtherDevice")});
    sync();
    EXPECT_EQ(statuses.last(), "COMPLETED_FAILED");
}

TEST_F(PatchSync, InvalidDataEndsTheSyncBadlyAndKeepsWhatTheServiceTook) {
    userSaves(1, "Refused");
    userSaves(4, "Accepted");
    serviceAnswers(
        {verdict(1, "InvalidData"), verdict(2, "NewUpdate"), verdict(3, "InvalidData"), verdict(4, "Ok")});
    sync();
    EXPECT_THAT(alerts.texts(), ElementsAre("Invalid Data: Sorry, failed to upload 2 presets due to invalid "
                                            "Device and Parameter data"));
    EXPECT_TRUE(manager.isSyncInProgress());
    press("OK");
    EXPECT_EQ(statuses.last(), "COMPLETED_FAILED");
    EXPECT_THAT(sql("SELECT name, uploaded, rowVersion FROM patch WHERE number BETWEEN 1 AND 4"),
                ElementsAre("Refused|0|1234", "Remote|1|v2", "Gravel Driveway|1|", "Accepted|1|v2"));
    EXPECT_THAT(service.requestsTo(CONFIRM), IsEmpty());

    serviceAnswers({});
    sync();
    EXPECT_THAT(uploaded(), ElementsAre("1:0"));
}

TEST_F(PatchSync, AfterInvalidDataTheUserIsAskedAboutEachConflict) {
    userSaves(2, " Two ");
    userSaves(3, "Three");
    userSaves(5, "Five");
    const std::vector verdicts{verdict(0, "InvalidData"), verdict(1, "UpdatedOnOtherDevice"),
                               verdict(2, "UpdatedOnOtherDevice"), verdict(3, "UpdatedOnOtherDevice"),
                               verdict(5, "Ok")};
    serviceAnswers(verdicts);
    sync();
    press("OK");
    EXPECT_THAT(alerts.texts(),
                ElementsAre(R"(My Kestrane Sync Error 2/3: Preset 2 "Two" has been edited on "Theirs")"));
    press("Cancel Sync");
    EXPECT_EQ(statuses.last(), "COMPLETED_FAILED");
    EXPECT_EQ(stored(2), "Two|0|1234");
    EXPECT_EQ(stored(5), "Five|1|v2");

    serviceAnswers(verdicts);
    sync();
    press("OK");
    press("Keep Local Preset");
    press("Keep Preset from Theirs");
    EXPECT_EQ(stored(2), "Two|0|v2");
    EXPECT_EQ(stored(3), "Remote|1|v2");
    EXPECT_EQ(statuses.last(), "COMPLETED_FAILED");
    EXPECT_THAT(log.texts(), testing::Each("Info: PatchSyncManager - Manual Sync Required"));
}

TEST_F(PatchSync, AFailingServiceIsAnnouncedOnceAndLosesNothing) {
    userSaves(1, "Edited");
    for (const ServiceReply& reply : {ServiceReply{500, R"({"Message": "Down"})"}, ServiceReply{200, "\xFF<"},
                                      ServiceReply{.body = "[{}, {}]", .cutOff = true}}) {
        service.answerNext(UPLOAD, reply);
        sync();
        EXPECT_EQ(statuses.last(), "COMPLETED_FAILED");
    }
    EXPECT_THAT(alerts.texts(),
                ElementsAre("Error Uploading Presets: Sorry, uploading presets to the MyKestrane "
                            "service failed. Please try again later."));
    EXPECT_EQ(log.entries.at(0).data, "Down");
    EXPECT_EQ(stored(1), "Edited|0|1234");

    sync();
    EXPECT_THAT(uploaded(), ElementsAre("1:0"));
    EXPECT_FALSE(manager.syncError());
    service.answerNext(UPLOAD, {500});
    sync();
    EXPECT_THAT(alerts.texts(), SizeIs(2));
}

TEST_F(PatchSync, UploadsAndAResetTakeTurnsAndEachGetsItsOwnReply) {
    userSaves(1, "First");
    service.stall(UPLOAD, [&] { manager.uploadPatchesOnly(); });
    EXPECT_FALSE(manager.isSyncInProgress());
    userSaves(2, "Second");
    manager.uploadPatchesOnly();
    service.answerNext(RESET, {500, "No"});
    manager.resetPatchesToFactoryPresets();
    manager.startPatchesSync();
    EXPECT_TRUE(manager.isSyncInProgress());
    service.release();
    clock.settle();

    EXPECT_THAT(statuses, ElementsAre("STARTED", "uploading 1", "saving 0/1", "FULL_SYNC_COMPLETED_OK",
                                      "STARTED", "uploading 1", "saving 0/1", "FULL_SYNC_COMPLETED_OK",
                                      "resetting", "FACTORY_PRESET_PATCHES_RESTORED_FAILED"));
    EXPECT_THAT(uploaded(), ElementsAre("2:0"));
    EXPECT_FALSE(manager.isSyncInProgress());
}

TEST_F(PatchSync, AFactoryResetBringsBackEveryPreset) {
    const QStringList factory = storedSounds();
    userSaves(1, "Uploaded");
    sync();
    library.patches[2]->preAmp()->DeviceParameters[0]->setPatchParamValue(9.9);
    userSaves(2, "Not uploaded");
    manager.resetPatchesToFactoryPresets();
    clock.settle();

    EXPECT_THAT(uploaded(), IsEmpty());
    EXPECT_EQ(storedSounds(), factory);
    EXPECT_EQ(statuses.last(), "FULL_SYNC_COMPLETED_OK");
}

TEST_F(PatchSync, TheServiceSendsAVersionAgainUntilThePhoneHasStoredIt) {
    UploadSyncType required{};
    manager.addEventListener(PatchesSyncEvent::PATCHES_SYNC_EVENT, this,
                             [&](const PatchesSyncEvent& event) { required = event.ServerSyncRequired; });
    const auto syncTest = [&] {
        manager.startServerSyncTest();
        clock.settle();
        return required;
    };
    EXPECT_EQ(syncTest(), UploadSyncType::FULL);
    sync();
    EXPECT_EQ(syncTest(), UploadSyncType::NONE);

    userSaves(8, "Edited");
    clock.settle();
    sync();
    refuse("UPDATE ON patch WHEN new.number = 8");
    manager.resetPatchesToFactoryPresets();
    clock.settle();
    EXPECT_EQ(syncTest(), UploadSyncType::EDITS);

    stopRefusing();
    sync();
    EXPECT_FALSE(stored(8).startsWith("Edited"));
    EXPECT_EQ(syncTest(), UploadSyncType::NONE);
}

} // namespace
} // namespace tessary::test
