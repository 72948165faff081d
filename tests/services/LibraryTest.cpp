#include "tests/support/DatabaseTest.h"

namespace tessary::test {
namespace {

class Library : public DatabaseTest {
protected:
    QueryResult<PatchPtr> save(const PatchPtr& patch, bool uploaded = false) {
        return answerTo<PatchPtr>(
            [&](auto handler) { deviceDAO.savePatch(patch, handler, uploaded, PatchMode::TESSARY); });
    }

    static QStringList rowsOf(int id) {
        return sql(QString("SELECT * FROM patch WHERE id = %1").arg(id)) +
               sql(QString("SELECT * FROM patchDevice WHERE patchId = %1").arg(id)) +
               sql(QString("SELECT * FROM patchParameter WHERE patchId = %1").arg(id));
    }

    static Parameter& gainOf(const PatchPtr& patch) { return *patch->preAmp()->DeviceParameters[0]; }

    // "First Light" with another name, pedal and cabinet.
    PatchPtr editedCopy() {
        const Catalogue catalogue = readCatalogue();
        PatchPtr patch = readPatch(1)->clone();
        patch->setName("  Rock'n'Roll ");
        for (const Stage& stage : {PEDAL_STAGE, CABINET_STAGE}) {
            patch->setDevice(stage, catalogue.modelAt(stage, 0)->clone());
            patch->device(stage)->setPoweredOn(false);
        }
        gainOf(patch).setPatchParamValue(7.3);
        return patch;
    }
};

TEST_F(Library, APresetIsReadWholeAndUnchanged) {
    sql(R"(UPDATE patch SET rowVersion = 'v1', deviceNameLastModified = 'Zoë', description = 'D', artist = 'A',
           track = 'T', dateCreated = 'soon', uploaded = NULL WHERE id = 2)");
    const PatchPtr patch = readPatch(2);

    EXPECT_THAT((QStringList{patch->name(), patch->rowVersion, patch->modifiedUsing(), patch->description(),
                             patch->artist(), patch->track()}),
                ElementsAre("Sunday Porch", "v1", "Zoë", "D", "A", "T"));
    EXPECT_EQ(patch->number(), 1);
    EXPECT_EQ(patch->familyId, 48);
    EXPECT_FALSE(patch->isUploaded);
    EXPECT_FALSE(patch->dateCreated.isValid());
    EXPECT_EQ(patch->dateModified, QDateTime({2020, 1, 1}, {12, 0}));
    EXPECT_EQ(patch->preAmp()->name, "Porch Light");
    EXPECT_EQ(gainOf(patch).patchParamValue(), 4);
    EXPECT_EQ(patch->pedal()->status, "OFF");
    EXPECT_EQ(patch->pedal()->DeviceParameters[3]->getDisplayValue(), "SOFT");
    EXPECT_FALSE(patch->isDirty());
}

TEST_F(Library, GapsInTheRowsGiveDefaultsOrLeaveThingsOut) {
    sql("DELETE FROM patchParameter WHERE patchId = 1");
    sql("DELETE FROM patchDevice WHERE patchId = 2");
    sql("INSERT INTO device VALUES (99, 'Looper', '', 'LOOPER', 1)");
    sql("INSERT INTO patchDevice VALUES (1, 99, 'ON'), (1, 26, 'OFF')");
    sql("UPDATE patch SET number = 200 WHERE id = 1");

    const PatchList library = readLibrary();
    ASSERT_EQ(library.size(), 99U);
    EXPECT_EQ(library.front()->id, 3);
    EXPECT_EQ(gainOf(library.back()).patchParamValue(), 5);
    EXPECT_EQ(gainOf(library.back()).patchParamId, 0);
    EXPECT_EQ(library.back()->cabinet()->name, "4x12 Granite");
    EXPECT_THAT(log.texts(),
                ElementsAre("Error: deviceDA.addDeviceToPatchWorker - Unknown device type: LOOPER"));
}

TEST_F(Library, ParametersThatAreReadReportToTheActivePreset) {
    const DevicePtr delay = readCatalogue().modelAt(DELAY_STAGE, 0)->clone();
    active.patch = Patch::createEmptyPatch();
    readPatch(4);
    ASSERT_TRUE(active.patch->matchSavedParamValues(*delay->DeviceParameters[0]));
    EXPECT_EQ(delay->DeviceParameters[0]->patchParamValue(), 110);
}

TEST_F(Library, ASaveReplacesThePresetsRowsAndNoOthers) {
    const QStringList neighbour = rowsOf(2);
    const PatchPtr patch = editedCopy();
    patch->setDescription({});
    patch->setModifiedUsing("Test Phone");
    patch->rowVersion = {};
    patch->familyId = 7;
    clock.advance(1500ms);

    EXPECT_EQ(save(patch).data, patch);
    EXPECT_EQ(patch->dateModified, QDateTime({2021, 3, 5}, {9, 7, 4}));
    EXPECT_EQ(rowsOf(1)[0],
              "NULL|Test Phone|0|48|1|Rock'n'Roll||||0|2020-1-1T12:00:00+00:00|2021-3-5T09:07:04+00:00");
    EXPECT_EQ(rowsOf(1).size(), 1 + 7 + 24);
    EXPECT_EQ(rowsOf(2), neighbour);

    const PatchPtr read = readPatch(1);
    EXPECT_EQ(read->cabinet()->name, "1x8 Biscuit");
    EXPECT_EQ(read->pedal()->name, "Updraught Boost");
    EXPECT_EQ(read->pedal()->status, "OFF");
    EXPECT_EQ(gainOf(read).patchParamValue(), 7.3);
    EXPECT_EQ(gainOf(read).patchParamId, gainOf(patch).patchParamId);
    EXPECT_GT(gainOf(read).patchParamId, 2400);
}

TEST_F(Library, AnUploadedPresetKeepsItsTimeAndItsRows) {
    const QStringList before = rowsOf(1);
    EXPECT_TRUE(save(readPatch(1), true).ok());
    EXPECT_EQ(rowsOf(1), before);
}

TEST_F(Library, RowIdsFromAnotherPresetDoNotTouchThatPreset) {
    const QStringList source = rowsOf(1);
    const PatchPtr patch = readPatch(1);
    patch->id = 2;
    gainOf(patch).setPatchParamValue(9);
    EXPECT_TRUE(save(patch).ok());
    EXPECT_EQ(rowsOf(1), source);
    EXPECT_EQ(gainOf(readPatch(2)).patchParamValue(), 9);
}

TEST_F(Library, AFailureAtAnyStepLeavesTheRowsAndThePresetsRowIdsAsTheyWere) {
    const QStringList before = rowsOf(1);
    const PatchPtr patch = editedCopy();
    const std::pair<QString, QString> steps[] = {
        {"UPDATE ON patch", "savePatch"},
        {"INSERT ON patchDevice WHEN new.status = 'OFF'", "savePatchDeviceErrorHandler"},
        {"DELETE ON patchDevice", "removeUnusedDevicesFromPatchErrorHandler"},
        {"INSERT ON patchParameter WHEN new.parameterId > 100", "savePatchParamErrorHandler"},
        {"DELETE ON patchParameter", "removeUnusedPatchParametersFromPatchErrorHandler"},
    };
    for (const auto& [statements, step] : steps) {
        log.entries.clear();
        refuse(statements);
        EXPECT_EQ(save(patch).error.value().message, "refused");
        EXPECT_THAT(log.texts(), ElementsAre("Error: deviceDA." + step + " - refused"));
        EXPECT_EQ(rowsOf(1), before);
        EXPECT_EQ(gainOf(patch).patchParamId, 0);
        stopRefusing();
    }
    EXPECT_TRUE(save(patch).ok());
}

TEST_F(Library, AFailedCommitIsRolledBack) {
    const QStringList before = rowsOf(1);
    // A deferred constraint is only checked by the commit.
    sql("CREATE TABLE trap (id REFERENCES playlist DEFERRABLE INITIALLY DEFERRED)");
    sql("CREATE TRIGGER spring AFTER UPDATE ON patch BEGIN INSERT INTO trap VALUES (9); END");
    database.conn->run<int>([](SqlSession& db) { return db.execute("PRAGMA foreign_keys = ON"); }, {});

    EXPECT_FALSE(save(editedCopy()).ok());
    EXPECT_THAT(log.texts(),
                ElementsAre("Error: deviceDA.patchSaveCommitFault - FOREIGN KEY constraint failed"));
    EXPECT_EQ(rowsOf(1), before);
    sql("DROP TRIGGER spring");
    EXPECT_TRUE(save(editedCopy()).ok());
}

TEST_F(Library, OperationsIssuedTogetherAnswerInOrderAndFailAlone) {
    const PatchPtr patch = editedCopy();
    const PatchPtr stray = patch->clone();
    stray->id = 500;
    QStringList answers;
    const auto note = [&](const char* name) {
        return
            [&answers, name](const auto& answer) { answers << name + QString(answer.ok() ? "" : " failed"); };
    };
    deviceDAO.savePatch(stray, {this, note("stray")}, false, PatchMode::TESSARY);
    deviceDAO.saveLog({"Info", "Meanwhile"}, {this, note("log")});
    deviceDAO.savePatch(patch, {this, note("save")}, false, PatchMode::TESSARY);
    deviceDAO.getAllPatches({this, note("read")});
    deviceDAO.getAllPatches({this, note("read")});
    gainOf(patch).setPatchParamValue(1);
    EXPECT_THAT(answers, IsEmpty());
    clock.settle();

    EXPECT_THAT(answers, ElementsAre("stray failed", "log", "save", "read", "read"));
    EXPECT_THAT(rowsOf(500), IsEmpty());
    EXPECT_THAT(sql("SELECT message FROM log"), ElementsAre("Meanwhile"));
    EXPECT_EQ(gainOf(readPatch(1)).patchParamValue(), 7.3);
}

TEST_F(Library, APresetWithoutADeviceOrARowIsRefused) {
    const PatchPtr incomplete = readPatch(1);
    incomplete->setDevice(PEDAL_STAGE, nullptr);
    incomplete->setDevice(DELAY_STAGE, nullptr);
    EXPECT_EQ(save(incomplete).error.value().details,
              "Missing PatchDevice data. 'First Light' cannot be saved");
    EXPECT_EQ(log.entries.back().data, "Pedal is null,Delay is null,");
    EXPECT_EQ(save(nullptr).error.value().message, "Missing PatchDevice data. Patch cannot be saved");
    EXPECT_EQ(log.entries.back().data, "Patch is null");

    const PatchPtr fromAmp = readPatch(1);
    fromAmp->id = 0;
    EXPECT_EQ(save(fromAmp).error.value().message, "Error - Insert into Patch not allowed.");
    EXPECT_EQ(log.texts().back(), "Error: deviceDA.savePatch - Insert into Patch not allowed.");
    EXPECT_THAT(alerts.texts(), ElementsAre("ERROR: Error saving preset. Your changes have not been saved."));
}

TEST_F(Library, ASaveToTheAmpStoresTheSlotThenMakesItActive) {
    const QStringList before = rowsOf(1);
    const PatchPtr patch = editedCopy();
    patch->setNumber(12);
    bool answered = false;
    deviceDAO.savePatch(patch, {this, [&] { answered = true; }}, false, PatchMode::ZARN);

    EXPECT_TRUE(answered);
    std::vector<Bytes> commands;
    for (const auto& [bytes, withResponse] : ampOutput.sent)
        commands.push_back({bytes[7], bytes[8], bytes[9], withResponse});
    EXPECT_THAT(commands, ElementsAre(Bytes{114, 2, 12, true}, Bytes{115, 2, 12, true}));
    clock.settle();
    EXPECT_EQ(rowsOf(1), before);
}

TEST_F(Library, OfPresetsInOneSlotOnlyTheOldestStays) {
    sql("UPDATE patch SET number = 6 WHERE id = 9");
    int completions = 0;
    const auto removeDuplicates = [&] {
        log.entries.clear();
        deviceDAO.removeDuplicatePatches({this, [&] { ++completions; }});
        clock.settle();
        return log.texts();
    };
    const QString removed = "Warning: deviceDA.removeDuplicatePatchesResultHandler rowsAffected == ";

    refuse("DELETE ON patchDevice");
    EXPECT_THAT(removeDuplicates(),
                ElementsAre(removed + "24", "Error: deviceDA.removeDuplicatePatchesErrorHandler - refused"));
    stopRefusing();
    EXPECT_THAT(removeDuplicates(), ElementsAre(removed + "7", removed + "1"));
    EXPECT_THAT(removeDuplicates(), IsEmpty());
    EXPECT_EQ(completions, 3);
    EXPECT_THAT(rowsOf(9), IsEmpty());
    EXPECT_EQ(readLibrary().size(), 99U);
}

} // namespace
} // namespace tessary::test
