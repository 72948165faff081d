#include "services/practice/MusicPlayer.h"

#include "tests/support/FakeSongPicker.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/Songs.h"

namespace tessary::test {
namespace {

template <HostKind host>
class MusicPlayerOn : public PlatformTest {
protected:
    MusicPlayerOn() : PlatformTest(host) {
        for (const auto* type : {&MusicPlayer::EVENT_TRACK_LOADED, &MusicPlayer::EVENT_TRACK_START,
                                 &MusicPlayer::EVENT_TRACK_COMPLETE, &MusicPlayer::EVENT_STATUS_CHANGED})
            player.addEventListener(*type, this, [this, type] { events << type->text.data(); });
        player.addEventListener(MusicPlayer::EVENT_PLAY_PROGRESS, this,
                                [this](double at) { progress.push_back(at); });
        player.addEventListener(MusicPlayer::EVENT_SPEED_CHANGED, this,
                                [this](double to) { speeds.push_back(to); });
    }

    void loadSong(const QString& url) {
        const auto track = std::make_shared<Track>();
        track->songUrl = url;
        track->trackLengthSeconds = 90;
        extension.takeCalls();
        player.loadTrack(track);
    }

    void loadFile(const QString& file) {
        const auto track = std::make_shared<Track>();
        track->pathToFile = file;
        player.loadTrack(track);
    }

    FakeSongPicker extension;
    Loudspeakers speakers;
    RecordedLog log;
    MusicPlayer player{log};
    QStringList events;
    std::vector<double> progress;
    std::vector<double> speeds;
    const QString path = dataFolder.filePath("song.mp3");
};

using AndroidPlayer = MusicPlayerOn<HostKind::Android>;
using IOSPlayer = MusicPlayerOn<HostKind::IOS>;
using DesktopPlayer = MusicPlayerOn<HostKind::Windows>;

TEST_F(AndroidPlayer, PlaysPausesAndSeeksThroughTheExtension) {
    loadSong("u:1");
    player.playPause();
    extension.playbackPos = 1234.5;
    clock.advance(100ms);
    player.playPause();
    clock.advance(1s);
    EXPECT_THAT(progress, ElementsAre(1234.5, 1234.5));
    EXPECT_THAT(extension.takeCalls(), ElementsAre("setVolume 1", "playSong u:1 -1", "pauseSong"));

    player.muteOnOff();
    player.playPause();
    player.searchTo(5000);
    player.searchTo(0);
    player.slowDownPlayback();
    player.muteOnOff();
    EXPECT_THAT(extension.takeCalls(),
                ElementsAre("setVolume 0", "setVolume 0", "playSong u:1 1234", "setVolume 0",
                            "setPlaybackPos 5000", "setVolume 0", "playSong u:1 -1", "setVolume 1"));
}

TEST_F(AndroidPlayer, ProgressKeepsItsBeatThroughSeeksAndStandsStillAtTheEnd) {
    loadSong("u:1");
    player.play();
    extension.playbackPos = 700;
    for (int i = 0; i < 5; ++i) {
        player.searchTo(0);
        clock.advance(20ms);
    }
    events.clear();
    extension.playbackPos = 0;
    extension.send("songFinished");
    clock.advance(50ms);
    EXPECT_THAT(progress, ElementsAre(700, 700, 700));
    EXPECT_THAT(events, ElementsAre("EVENT_STATUS_CHANGED", "EVENT_TRACK_COMPLETE"));
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(AndroidPlayer, PairedDevicesAreRememberedUntilARefresh) {
    extension.pairedDevices = "Car|1";
    EXPECT_EQ(player.getPairedDevices().size(), 1);
    extension.pairedDevices = "Car|1,ZARN|2";
    EXPECT_EQ(player.getPairedDevices().size(), 1);
    EXPECT_EQ(player.getPairedDevices(true).size(), 2);
}

TEST_F(IOSPlayer, TheSpeedMovesInTenthsAndANewSongPlaysAtFullSpeed) {
    loadSong("u:1");
    player.setPlaybackSpeed(0.7);
    for (int i = 0; i < 6; ++i)
        player.slowDownPlayback();
    for (int i = 0; i < 6; ++i)
        player.speedUpPlayback();
    EXPECT_THAT(speeds, ElementsAre(0.9, 0.8, 0.7, 0.6, 0.5, 0.6, 0.7, 0.8, 0.9, 1));

    player.play();
    player.setPlaybackSpeed(0.7);
    loadSong("u:2");
    EXPECT_THAT(extension.takeCalls(),
                ElementsAre("setVolume 1", "playSong u:2 -1", "setRate 0.7", "setRate 1"));
}

TEST_F(IOSPlayer, TheOutputSelectorIsSetUpOnce) {
    player.hideIOSAudioOutputSelector();
    player.startIOSAudioSession(1, 2, 3, 4);
    player.startIOSAudioSession(5, 6, 7, 8);
    player.restoreIOSAudioOutputSelector();
    EXPECT_THAT(extension.takeCalls(),
                ElementsAre("init", "setupApplicationAudio 1 2 3 4", "restoreOutputSelectorView"));
}

TEST_F(DesktopPlayer, WithoutATrackItOnlySaysSo) {
    player.playPause();
    EXPECT_THAT(alerts.texts(), ElementsAre("Cannot Play: There is no track loaded."));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(extension.takeCalls(), IsEmpty());
}

TEST_F(DesktopPlayer, PlayAskedDuringALoadStartsWhenItEndsAndTheSongPlaysOnce) {
    loadFile(writeMp3(path));
    player.playPause();
    events.clear();
    clock.advance(5s);
    EXPECT_THAT(events, ElementsAre("EVENT_TRACK_LOADED", "EVENT_STATUS_CHANGED", "EVENT_TRACK_START",
                                    "EVENT_STATUS_CHANGED", "EVENT_TRACK_COMPLETE"));
    EXPECT_EQ(player.totalTrackTimeMilliseconds(), 2000);
    EXPECT_EQ(speakers.takeHeard().size(), 88200);
}

TEST_F(DesktopPlayer, ASlowedSongResumesWhereItWasPaused) {
    loadFile(writeMp3(path));
    clock.settle();
    player.searchTo(1000);
    for (int i = 0; i < 5; ++i)
        player.slowDownPlayback();
    player.playPause();
    clock.advance(100ms);
    player.playPause();
    EXPECT_THAT(speakers.listen(clock), IsEmpty());
    player.playPause();
    clock.advance(50ms);
    EXPECT_THAT(progress, ElementsAre(1000, 1025, 1050, 1075));
}

// The song is written a quarter of a second ahead, and a finger on the speed or the volume must not wait for
// that.
TEST_F(DesktopPlayer, SpeedMuteAndVolumeAreHeardAtOnce) {
    loadFile(writeMp3(path));
    clock.settle();
    player.playPause();
    clock.advance(500ms);
    speakers.takeHeard();

    player.muteOnOff();
    clock.advance(20ms);
    EXPECT_THAT(speakers.takeHeard(), testing::AllOf(testing::SizeIs(882), testing::Each(SoundFrame())));
    player.muteOnOff();
    clock.advance(20ms);
    EXPECT_EQ(loudnessOf(speakers.takeHeard()), 100);
    player.setVolume(0.5);
    clock.advance(20ms);
    EXPECT_EQ(loudnessOf(speakers.takeHeard()), 50);

    for (int i = 0; i < 5; ++i)
        player.slowDownPlayback();
    clock.advance(100ms);
    EXPECT_EQ(pitchOf(speakers.takeHeard()), 220);
    player.speedUpPlayback();
    clock.advance(100ms);
    EXPECT_EQ(pitchOf(speakers.takeHeard()), 260);
}

TEST_F(DesktopPlayer, AFileThatHasGoneIsLoggedAndPlaysOnceItIsBack) {
    loadFile(path);
    player.playPause();
    clock.advance(1s);
    EXPECT_THAT(log.texts(), ElementsAre("Error: MusicPlayer - Can't read song.mp3: there is no such file"));
    EXPECT_FALSE(player.isPlaying());

    writeMp3(path);
    player.playPause();
    EXPECT_EQ(pitchOf(speakers.listen(clock)), 440);
}

} // namespace
} // namespace tessary::test
