#include "tests/support/DatabaseTest.h"

namespace tessary::test {
namespace {

class StoredRows : public DatabaseTest {
protected:
    template <class Record>
    std::vector<Record> read(void (deviceDA::*operation)(QueryResultHandler<std::vector<Record>>)) {
        return answerTo<std::vector<Record>>([&](auto handler) { (deviceDAO.*operation)(handler); }).data;
    }

    PlaylistPtr readPlaylist(int id) {
        return answerTo<PlaylistPtr>([&](auto handler) { deviceDAO.getPlaylist(id, handler); }).data;
    }

    int nextPosition() {
        return answerTo<int>([&](auto handler) { deviceDAO.getNextPlaylistPosition(1, handler); }).data;
    }

    QueryResult<> saveTracks(const std::vector<TrackPtr>& tracks) {
        return answerTo([&](auto handler) { deviceDAO.saveTracks(tracks, handler); });
    }

    template <class Kind = Track>
    static TrackPtr file(const QString& path) {
        TrackPtr track = std::make_shared<Kind>();
        track->pathToFile = path;
        return track;
    }
};

TEST_F(StoredRows, KnownAmpsComeBackLatestFirst) {
    const QDateTime now = Clock::dateTime();
    Amp home{.name = "ZARN 'Home'", .uid = "A1", .connectionType = "USB", .lastConnected = now};
    deviceDAO.saveKnownAmp(home, {});
    deviceDAO.saveKnownAmp({.name = "Never", .uid = std::nullopt}, {});
    deviceDAO.saveKnownAmp({.name = "Stage", .lastConnected = now.addDays(1)}, {});
    EXPECT_EQ(read(&deviceDA::getKnownAmps).at(0).name, "Stage");

    const auto update = [&](const Amp& amp) {
        return answerTo<Amp>([&](auto handler) { deviceDAO.updateLastConnectedForKnownAmp(amp, handler); });
    };
    home.lastConnected = now.addDays(2).addMSecs(5);
    EXPECT_TRUE(update(home).ok());
    EXPECT_FALSE(update({.name = "Stranger"}).ok());

    const std::vector<Amp> amps = read(&deviceDA::getKnownAmps);
    ASSERT_EQ(amps.size(), 3U);
    EXPECT_THAT((QStringList{amps[0].name, *amps[0].uid, amps[0].connectionType}),
                ElementsAre("ZARN 'Home'", "A1", "USB"));
    EXPECT_EQ(amps[0].lastConnected, home.lastConnected);
    EXPECT_EQ(amps[2].uid, "");
    EXPECT_FALSE(amps[2].lastConnected.isValid());
    EXPECT_THAT(log.texts(), IsEmpty());
}

TEST_F(StoredRows, ASettingsValuesAreSavedButNotItsDescription) {
    const auto save = [&](const Setting& setting) {
        return answerTo<Setting>([&](auto handler) { deviceDAO.saveSingleSetting(setting, handler); });
    };
    std::vector<Setting> settings = read(&deviceDA::getAllSettings);
    ASSERT_EQ(settings.size(), 3U);
    EXPECT_EQ(settings[0].IntValue, 250);
    EXPECT_EQ(settings[1].IntValue, 3000);
    EXPECT_EQ(settings[1].Max, 5000);
    EXPECT_TRUE(settings[2].BooleanValue);

    EXPECT_TRUE(save({.Id = 3, .BooleanValue = false}).ok());
    EXPECT_THAT(sql("SELECT * FROM setting WHERE id = 3"),
                ElementsAre("3|2|autoConnect|Auto-Connect|Boolean|0|0.0||0|0.0|1.0|1.0|1.0"));
    EXPECT_FALSE(save({.Id = 4}).ok());

    sql("UPDATE setting SET type = 'Colour', [index] = 9 WHERE id = 1");
    settings = read(&deviceDA::getAllSettings);
    EXPECT_EQ(settings[1].Type, SettingType::Boolean);
    EXPECT_EQ(settings[2].Type, SettingType::None);
}

TEST_F(StoredRows, ThereAreTwoHelpTopics) {
    const std::vector<HelpItem> topics = read(&deviceDA::getHelpData);
    ASSERT_EQ(topics.size(), 2U);
    EXPECT_EQ(topics[0].toString(),
              "atlasName:connect, title:Getting Connected, displayOrder:0, screenCount:4");
    EXPECT_EQ(topics[1].toString(), "atlasName:preset, title:Using Presets, displayOrder:1, screenCount:4");
}

TEST_F(StoredRows, OnlyTheLogEntriesThatWereUploadedAreCleared) {
    deviceDAO.saveLog({"Error", "First", "Detail"}, {});
    clock.advance(2s);
    deviceDAO.saveLog({"Info", "Second"}, {});
    const std::vector<Log> uploaded = read(&deviceDA::getAllLogs);
    ASSERT_EQ(uploaded.size(), 2U);
    EXPECT_THAT(
        (QStringList{uploaded[0].level, uploaded[0].message, uploaded[0].data, uploaded[1].timestamp}),
        ElementsAre("Error", "First", "Detail", "2021-3-5T09:07:05+00:00"));
    EXPECT_TRUE(uploaded[1].data.isNull());

    deviceDAO.saveLog({"Info", "Later"}, {});
    deviceDAO.clearLog(uploaded);
    clock.settle();
    EXPECT_THAT(sql("SELECT message FROM log"), ElementsAre("Later"));
}

TEST_F(StoredRows, ASlotHasOneConflictUntilItIsDeleted) {
    const QDateTime edited({2021, 2, 1}, {8, 5, 9});
    deviceDAO.upsertPatchConflict({.slot = 7, .name = "Old", .status = PatchConflictStatus::KEEP_SERVER}, {});
    deviceDAO.upsertPatchConflict({.slot = 40}, {});
    deviceDAO.upsertPatchConflict({.slot = 0}, {});
    deviceDAO.upsertPatchConflict({7, "New", "Tablet", edited}, {});
    deviceDAO.setPatchConflictStatus(0, PatchConflictStatus::KEEP_TESSARY, {});
    deviceDAO.deletePatchConflict({.slot = 40}, {});

    const std::vector<PatchConflict> conflicts = read(&deviceDA::getAllConflictPatches);
    ASSERT_EQ(conflicts.size(), 2U);
    EXPECT_EQ(conflicts[0].status, PatchConflictStatus::KEEP_TESSARY);
    EXPECT_FALSE(conflicts[0].dateModified.isValid());
    EXPECT_THAT((QStringList{conflicts[1].name, conflicts[1].modifiedUsing}), ElementsAre("New", "Tablet"));
    EXPECT_EQ(conflicts[1].dateModified, edited);
    EXPECT_EQ(conflicts[1].status, PatchConflictStatus::UNRESOLVED);

    const QueryResult<> again =
        answerTo([&](auto handler) { deviceDAO.deletePatchConflict({.slot = 40}, handler); });
    EXPECT_FALSE(again.ok());
    EXPECT_FALSE(again.error);
    EXPECT_THAT(log.texts(), IsEmpty());
}

TEST_F(StoredRows, NoChoiceIsDroppedHoweverManyAreMadeAtOnce) {
    for (int slot = 0; slot < 30; ++slot) {
        deviceDAO.upsertPatchConflict({.slot = slot}, {});
        deviceDAO.setPatchConflictStatus(slot, PatchConflictStatus::KEEP_SERVER, {});
    }
    clock.settle();
    EXPECT_THAT(sql("SELECT count(*) FROM patchConflict WHERE status = 3"), ElementsAre("30"));
}

TEST_F(StoredRows, APlaylistHasItsTracksByPositionOrOneBlankTrack) {
    EXPECT_THAT(readPlaylist(2)->tracks, IsEmpty());
    ASSERT_EQ(readPlaylist(1)->tracks.size(), 1U);
    EXPECT_EQ(readPlaylist(1)->tracks[0]->id, 0);
    EXPECT_EQ(nextPosition(), 0);

    const TrackPtr song = file("/music/song.mp3");
    const TrackPtr take = file<Recording>("/music/take.mp3");
    EXPECT_TRUE(saveTracks({song, take}).ok());
    deviceDAO.addPlaylistTrack(1, song->id, 5, {});
    deviceDAO.addPlaylistTrack(1, take->id, 2, {});
    take->artist = "Me";
    take->trackLengthSeconds = 75;
    saveTracks({take});

    EXPECT_THAT(sql("SELECT id, type, track FROM track"), ElementsAre("1|TRK|song.mp3", "2|REC|take.mp3"));
    const PlaylistPtr playlist = readPlaylist(1);
    EXPECT_EQ(playlist->id, 1);
    ASSERT_EQ(playlist->tracks.size(), 2U);
    EXPECT_EQ(playlist->tracks[0]->artist, "Me");
    EXPECT_EQ(playlist->tracks[0]->trackLengthSeconds, 75);
    EXPECT_EQ(playlist->tracks[1]->pathToFile, "/music/song.mp3");
    EXPECT_EQ(nextPosition(), 6);
}

TEST_F(StoredRows, SavingTracksStopsAtTheFirstFailure) {
    refuse("INSERT ON track WHEN new.track = 'b'");
    EXPECT_EQ(saveTracks({file("a"), file("b"), file("c")}).error.value().message, "refused");
    EXPECT_THAT(log.texts(),
                ElementsAre("Error: deviceDA.saveTrack - refused", "Error: deviceDA.saveTracks"));
    EXPECT_TRUE(saveTracks({file("d")}).ok());
    EXPECT_TRUE(saveTracks({}).ok());
    EXPECT_THAT(sql("SELECT track FROM track"), ElementsAre("a", "d"));
}

TEST_F(StoredRows, AnSqlErrorIsLoggedAndAnsweredButTheLogNeverFeedsItself) {
    sql("DROP TABLE setting");
    sql("DROP TABLE log");
    const auto settings =
        answerTo<std::vector<Setting>>([&](auto handler) { deviceDAO.getAllSettings(handler); });
    EXPECT_FALSE(settings.ok());
    EXPECT_EQ(settings.error.value().message, "no such table: setting");
    EXPECT_FALSE(answerTo([&](auto handler) { deviceDAO.saveLog({"Info", "Lost"}, handler); }).ok());
    EXPECT_THAT(log.texts(),
                ElementsAre("Error: deviceDA.getAllSettings.errorHandler - no such table: setting"));
}

} // namespace
} // namespace tessary::test
