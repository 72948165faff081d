/*
 * Drives AndroidSongPicker through its extension calls and checks the status events, the song
 * record, the artwork file and the sound that come of them. The fixture's listener collects the
 * status codes and keeps the latest chosen song. pick() empties the codes first, so an expectation
 * covers what has come since the latest pick.
 */
#include "services/nativeextensions/SongPicker.h"

#include "native/songpicker/AndroidSongPicker.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/Songs.h"

#include <QFile>
#include <QImage>

namespace tessary::test {
namespace {

struct TwoPairedDevices : AudioRoutes {
    QStringList outputNames() override { return {}; }
    std::vector<PairedDevice> pairedDevices() override {
        return {{"Car,ZARN|x", "00:11"}, {"Buds", "22:33"}};
    }
};

class AndroidSongs : public PlatformTest {
protected:
    AndroidSongs() {
        extension.addEventListener(ExtensionContext::STATUS, this, [this](const StatusEvent& status) {
            codes << status.code;
            if (status.code == "songChosen")
                song = SongRecord::parse(status.level);
        });
    }

    void pick(const QStringList& files) {
        codes.clear();
        extension.call("pickSong");
        // The dialog is answered only after the call that opens it, and the clock then settles so
        // that the status events are in before a test looks at them. An empty list means that no
        // file was chosen.
        phone.answerFileDialog(files);
        clock.settle();
    }

    double position() { return std::get<double>(extension.call("getPlaybackPos")); }

    Loudspeakers speakers;
    TwoPairedDevices routes;
    AndroidSongPicker extension{phone, routes};
    QStringList codes;
    SongRecord song;
    const QString path = dataFolder.filePath("take #2 ü.mp3");
};

TEST_F(AndroidSongs, APickedSongComesWithItsRecordAndArtwork) {
    pick(
        {writeMp3(path, {.seconds = 2.7, .title = "Low Tide", .artist = "Moth Lantern", .cover = Qt::blue})});
    EXPECT_THAT(codes, ElementsAre("songChosen"));
    // The 2.7 seconds come back as 2: the fraction is dropped, not rounded.
    EXPECT_THAT(song, testing::FieldsAre(testing::_, "Low Tide", "Moth Lantern", 2, "", testing::_));
    EXPECT_EQ(QImage(SongPicker::artworkPath(song.ID)).pixelColor(0, 0), Qt::blue);

    // IHDR names the first chunk of a PNG, so without it the cover cannot be decoded while the
    // sound stays whole. The song is still chosen, after a songUnreadable, and has no artwork
    // file.
    QByteArray spoiltCover = readFile(path);
    pick({writeFile(path, spoiltCover.replace("IHDR", "JUNK"))});
    EXPECT_THAT(codes, ElementsAre("songUnreadable", "songChosen"));
    EXPECT_FALSE(QFile::exists(SongPicker::artworkPath(song.ID)));

    pick({writeMp3(path)});
    EXPECT_EQ(song.title, "take #2 ü");
}

TEST_F(AndroidSongs, NoFileOrABadOneCancelsThePick) {
    pick({});
    EXPECT_THAT(codes, ElementsAre("cancelledSongPicker"));
    pick({writeFile(path, "no sound")});
    EXPECT_THAT(codes, ElementsAre("songUnreadable", "cancelledSongPicker"));
}

TEST_F(AndroidSongs, ASongPlaysPausesSeeksAndFinishesAtZero) {
    pick({writeMp3(path)});
    extension.call("setVolume", {0.5});
    extension.call("playSong", {song.url, 300});
    EXPECT_EQ(position(), 300);
    EXPECT_EQ(loudnessOf(speakers.listen(clock)), 50);
    extension.call("pauseSong");
    EXPECT_THAT(speakers.listen(clock), IsEmpty());
    // The song started at 300 and sounded for the 750 ms of the first listen, which makes 1050.
    // The second listen came after the pause and adds nothing.
    EXPECT_EQ(position(), 1050);

    extension.call("playSong", {song.url, -1});
    EXPECT_EQ(position(), 0);
    // The end lies within 250 ms of 1800, so this advance passes it, and the position goes back to
    // 0.
    extension.call("setPlaybackPos", {1800});
    clock.advance(250ms);
    EXPECT_THAT(codes, ElementsAre("songChosen", "songFinished"));
    EXPECT_EQ(position(), 0);
}

TEST_F(AndroidSongs, ASongThatHasGoneFinishesAtOnce) {
    extension.call("playSong", {"file:///gone.mp3", 5000});
    clock.settle();
    EXPECT_THAT(codes, ElementsAre("songUnreadable", "songFinished"));
    EXPECT_EQ(position(), 0);
}

TEST_F(AndroidSongs, ADevicesNameCannotForgeAnotherDevice) {
    // A comma separates devices and a bar separates name from address, so both become spaces
    // inside a name. Left alone, "Car,ZARN|x" would read as a device ZARN with the address x.
    EXPECT_EQ(std::get<QString>(extension.call("getPairedDevices")), "Car ZARN x|00:11,Buds|22:33");
}

} // namespace
} // namespace tessary::test
