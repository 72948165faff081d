#include "services/practice/PlaylistManager.h"

#include "services/nativeextensions/SongPicker.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/FakeSongPicker.h"
#include "tests/support/Songs.h"

namespace tessary::test {
namespace {

class TrackLibrary : public DatabaseTest {
protected:
    TrackLibrary() : DatabaseTest(HostKind::Windows) {
        library.dao = &deviceDAO;
        library.addEventListener(PlaylistManager::EVENT_CURRENT_PLAYLIST_UPDATED, this,
                                 [this](const PlaylistPtr& playlist) {
                                     for (const TrackPtr& track : playlist->tracks)
                                         announced << track->track();
                                 });
        library.loadPlaylist(1);
        clock.settle();
    }

    QString mp3(const QString& name, const Song& song = {}) {
        return writeMp3(dataFolder.filePath(name), song);
    }

    void pick(const QStringList& files) {
        library.browseForTracksToAdd();
        phone.answerFileDialog(files);
    }

    QStringList stored(const QString& columns = "position, track") {
        clock.settle();
        return sql("SELECT " + columns + " FROM playlistTrack JOIN track ON id = trackId ORDER BY position");
    }

    FakeSongPicker extension;
    SongPicker picker;
    PlaylistManager library{log};
    QStringList announced;
};

TEST_F(TrackLibrary, FilesAreStoredInTheOrderPickedAndABadOneIsSkipped) {
    pick({mp3("a.mp3", {.title = "Low Tide", .artist = "Moth Lantern", .encoding = "--tl Attic"}),
          writeFile(dataFolder.filePath("empty.mp3"), ""), mp3("b.mp3", {.seconds = 3.5})});
    pick({});
    pick({mp3("c.mp3")});
    EXPECT_THAT(stored("position, track, artist, album, trackLength"),
                ElementsAre("0|Low Tide|Moth Lantern|Attic|2", "1|b.mp3|||3", "2|c.mp3|||2"));
    EXPECT_THAT(announced, ElementsAre("b.mp3", "c.mp3"));
    EXPECT_THAT(log.texts(), ElementsAre("Error: PlaylistManager - Can't read empty.mp3: it is not an mp3"));
}

TEST_F(TrackLibrary, AFailedBatchDoesNotHoldUpTheNext) {
    for (const char* refusal :
         {"INSERT ON track WHEN new.track = 'a.mp3'", "INSERT ON playlistTrack WHEN new.trackId = 2"}) {
        refuse(refusal);
        pick({mp3("a.mp3"), mp3("b.mp3")});
        pick({mp3("c.mp3")});
        clock.settle();
        stopRefusing();
    }
    EXPECT_THAT(stored(), ElementsAre("0|c.mp3", "1|c.mp3"));
    EXPECT_THAT(announced, ElementsAre("c.mp3", "c.mp3"));
}

TEST_F(TrackLibrary, OnIOSTheOutputSelectorMakesWayForThePicker) {
    becomeHost(HostKind::IOS);
    library.browseForTracksToAdd();
    extension.send("cancelledSongPicker");
    extension.send("songChosen", R"({"title": "Unasked"})");
    EXPECT_THAT(stored(), IsEmpty());
    EXPECT_THAT(extension.takeCalls(),
                ElementsAre("init", "hideOutputSelectorView", "pickSong", "restoreOutputSelectorView"));
}

TEST_F(TrackLibrary, APickOutlastsABrokenRecordAndStoresItsSongOnce) {
    becomeHost(HostKind::Android);
    library.browseForTracksToAdd();
    extension.send("songChosen", "{");
    clock.settle();
    EXPECT_THAT(std::exchange(uncaughtErrors, {}), ElementsAre("The song record is not a JSON object"));

    library.browseForTracksToAdd();
    extension.send("songChosen",
                   R"({"ID":"7","title":"T","artist":"A","duration":215.9,"album":"L","url":"u:7"})");
    EXPECT_THAT(stored("track, artist, album, trackLength, path, libraryUrl, libraryId"),
                ElementsAre("T|A||215||u:7|7"));
}

TEST_F(TrackLibrary, ALinuxHostCannotAddSongs) {
    becomeHost(HostKind::Linux);
    pick({mp3("a.mp3")});
    EXPECT_THAT(stored(), IsEmpty());
    EXPECT_THAT(extension.takeCalls(), ElementsAre("init"));
}

} // namespace
} // namespace tessary::test
