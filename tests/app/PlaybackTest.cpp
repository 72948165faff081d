/*
 * Plays real MP3 files, written by the tests, through simulated loudspeakers and checks what is
 * heard as well as what is shown. A picked file goes from the phone's file dialog to the player;
 * the pitch, loudness and length of the resulting sound tell which song runs, how fast and how
 * loud. Song time follows the test clock, so positions can be added up: listening uses up about
 * half a second too. What differs by host, such as speed, volume, artwork and output choice, is
 * checked against the host kind.
 */
#include "tests/support/AppTest.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/Songs.h"

#include <QFile>

namespace tessary::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsSupersetOf;

constexpr QPointF ON_ARTWORK{350, 200};

// The PLAYBACK panel is out, and empty.
class PlaybackApp : public LibraryApp {
protected:
    explicit PlaybackApp(HostKind hostKind) : LibraryApp(hostKind) {}
    // A song may still be playing, and the speakers go first.
    ~PlaybackApp() override { app.reset(); }

    void SetUp() override {
        LibraryApp::SetUp();
        screen.openPanel("PLAYBACK");
    }

    void pick(const QString& file) {
        // The answer must be ready before the tap, since the tap is what opens the dialog.
        phone.answerFileDialog({file});
        screen.tap(ON_ARTWORK);
    }

    QString pickSong(const QString& title = "Low Tide", double hertz = 440) {
        // The title is also the file name, so picking the same title again writes the same file
        // anew.
        QString path = dataFolder.filePath(title + ".mp3");
        pick(writeMp3(path, {10, hertz, title, "Moth Lantern", QColor(0x2040C0)}));
        return path;
    }

    // The bar is 470 pixels long and starts at 114.
    void seekTo(double seconds) {
        const QPointF handle = screen.middleOf("@trackProgressHandle");
        screen.drag(handle, {114 + 47 * seconds, handle.y()});
    }

    // Holds the box, then moves up.
    void nudge(const QString& box, double pixels) {
        const QPointF start = screen.middleOf(box);
        screen.press(start);
        screen.move(start + QPointF(0, 20));
        clock.advance(300ms);
        screen.move(start + QPointF(0, 20 - pixels));
        screen.release();
    }

    // What the IN and the OUT box show.
    QString loopTimes() const {
        const QStringList texts = screen.texts();
        return texts.value(texts.indexOf("IN") + 1) + ' ' + texts.value(texts.indexOf("OUT") + 1);
    }

    std::vector<SoundFrame> listen() { return speakers.listen(clock); }
    // From a few tens of milliseconds after a change
    std::vector<SoundFrame> listenAtOnce() {
        clock.advance(60ms);
        speakers.takeHeard();
        clock.advance(200ms);
        return speakers.takeHeard();
    }

    Loudspeakers speakers;
};

// TEST_F needs a fixture without constructor arguments, so the host is a template argument here.
// Playback below takes it from the test parameter instead.
template <HostKind hostKind>
struct PlaybackOn : PlaybackApp {
    PlaybackOn() : PlaybackApp(hostKind) {}
};

using AndroidPlayback = PlaybackOn<HostKind::Android>;
using IOSPlayback = PlaybackOn<HostKind::IOS>;
using DesktopPlayback = PlaybackOn<HostKind::Windows>;

struct Playback : PlaybackApp, testing::WithParamInterface<HostKind> {
    Playback() : PlaybackApp(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(OnEachHost, Playback,
                         testing::Values(HostKind::Android, HostKind::IOS, HostKind::Windows));

TEST_P(Playback, APickedSongShowsPlaysPausesSeeksAndEnds) {
    screen.tap("@playDisabled");
    screen.tap("@repeatDisabled");
    EXPECT_THAT(screen.texts(), Contains("No track loaded"));
    EXPECT_FALSE(screen.shows("IN") || screen.shows("Cannot Play"));

    pickSong();
    EXPECT_THAT(screen.texts(), IsSupersetOf({"LOW TIDE", "Moth Lantern"}));
    // The cover is shown on the phones only, and the comparison also fails if it turns up on
    // Windows.
    EXPECT_EQ(screen.colourAt(ON_ARTWORK) == 0x2040C0, host != HostKind::Windows);
    screen.tap("@play");
    EXPECT_EQ(pitchOf(listen()), 440);
    clock.advance(2s);
    screen.tap("@pause");
    EXPECT_THAT(screen.texts(), IsSupersetOf({"00:02", "00:10"}));
    EXPECT_THAT(listen(), IsEmpty());

    // From 7.5 s, two seconds lead to 9.5 and one more goes past the end, which puts the handle
    // back at the start of the bar. The next play then begins at zero.
    seekTo(7.5);
    EXPECT_TRUE(screen.shows("00:07"));
    screen.tap("@play");
    clock.advance(2s);
    EXPECT_TRUE(screen.shows("00:09"));
    clock.advance(1s);
    EXPECT_NEAR(screen.middleOf("@trackProgressHandle").x(), 114, 1);

    screen.tap("@play");
    clock.advance(1500ms);
    EXPECT_TRUE(screen.shows("00:01"));
}

TEST_P(Playback, TheSongLoopsBetweenInAndOutUntilAnotherIsPicked) {
    pickSong();
    screen.tap("@repeatOn");
    EXPECT_EQ(loopTimes(), "00:00.00 00:10.00");
    seekTo(5);
    screen.tap("OUT");
    seekTo(3);
    screen.tap("IN");
    EXPECT_EQ(loopTimes(), "00:03.00 00:05.00");

    screen.tap("@play");
    clock.advance(1500ms);
    // The loop lasts 2 s. It is looked at near 4.5 s, and a second later near 3.5 s after the jump
    // back from 5. A round here takes 2.05 s, which leaves a little room for a late jump without
    // leaving the expected second.
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(screen.shows("00:04"));
        clock.advance(1s);
        EXPECT_TRUE(screen.shows("00:03"));
        clock.advance(1050ms);
    }

    // Picked while the first song plays, the new one starts at once. It runs past 5 s, the old
    // OUT, which shows that the loop went with the old song.
    pickSong("High Water", 880);
    EXPECT_EQ(pitchOf(listen()), 880);
    clock.advance(6s);
    EXPECT_TRUE(screen.shows("00:06"));
    EXPECT_FALSE(screen.shows("IN"));
}

// A song a little over whole seconds long ends between two looks at its position.
TEST_P(Playback, ALoopWhoseOutIsAtTheEndLoopsAtTheEnd) {
    for (const double seconds : {4.0, 4.02, 4.04}) {
        SCOPED_TRACE(seconds);
        const QString path = dataFolder.filePath(QString("Short %1.mp3").arg(seconds));
        pick(writeMp3(path, {.seconds = seconds, .title = "Short"}));
        screen.tap("@repeatOn");
        ASSERT_EQ(loopTimes(), "00:00.00 00:04.00");
        screen.tap("@play");
        clock.advance(1s);
        screen.tap("IN");
        ASSERT_EQ(loopTimes(), "00:01.00 00:04.00");

        // From 1 s, 3.5 s of playing pass the end at about 4 s and come back to about 1.5 s.
        clock.advance(3500ms);
        EXPECT_TRUE(screen.shows("@pause"));
        EXPECT_TRUE(screen.shows("00:01"));
        EXPECT_EQ(pitchOf(listen()), 440);
        // A song picked during play would start by itself, and the next round would find no @play
        // to tap.
        screen.tap("@pause");
    }
}

TEST_P(Playback, EveryHostButAndroidSlowsTheSongDown) {
    pickSong();
    EXPECT_FALSE(screen.shows("@playSlow"));
    screen.tap("@play");
    ASSERT_EQ(screen.shows("@playSlow"), host != HostKind::Android);
    if (host == HostKind::Android)
        return;

    EXPECT_TRUE(screen.shows("@playFastDisabled"));
    for (const char* speed : {"90%", "80%", "70%", "60%", "50%"}) {
        screen.tap("@playSlow");
        EXPECT_TRUE(screen.shows(speed));
    }
    EXPECT_TRUE(screen.shows("@playSlowDisabled"));
    // Half speed also halves the pitch, from 440 to 220 Hz: the song is slowed like a tape,
    // without correction.
    EXPECT_EQ(pitchOf(listen()), 220);
    for (int step = 0; step < 5; ++step)
        screen.tap("@playFast");
    EXPECT_THAT(screen.texts().filter("%"), IsEmpty());
    EXPECT_EQ(pitchOf(listen()), 440);
}

TEST_P(Playback, EveryHostButIOSHasVolumeAndMute) {
    ASSERT_EQ(screen.shows("@muteUp"), host != HostKind::IOS);
    if (host == HostKind::IOS)
        return;

    pickSong();
    screen.tap("@play");
    // Touching the handle without moving it must leave the volume at full.
    screen.tap("@volumeHandle");
    EXPECT_EQ(loudnessOf(listen()), 100);
    screen.drag(screen.middleOf("@volumeHandle"), screen.middleOf("@volumeSlider"));
    EXPECT_EQ(loudnessOf(listenAtOnce()), 50);
    screen.tap("@muteUp");
    EXPECT_THAT(listenAtOnce(), Each(SoundFrame()));
    seekTo(5);
    // Each() is also true of an empty list, so the size proves that silent frames were really
    // played. Seeking must not undo the mute.
    EXPECT_THAT(listen(), testing::AllOf(testing::SizeIs(22050), Each(SoundFrame())));
    screen.tap("@muteUp");
    EXPECT_EQ(loudnessOf(listenAtOnce()), 50);
}

TEST_P(Playback, ABadFileLeavesTheSongPlaying) {
    const QByteArray good = readFile(pickSong());
    screen.tap("@play");
    // Half of a good MP3 still begins like one, so the fault shows only when the file's length is
    // looked at.
    pick(writeFile(dataFolder.filePath("half.mp3"), good.left(good.size() / 2)));
    EXPECT_TRUE(screen.shows("LOW TIDE"));
    EXPECT_EQ(pitchOf(listen()), 440);

    runtime.deactivate();
    clock.settle();
    EXPECT_THAT(sql("SELECT message FROM log"),
                Contains(testing::ResultOf(std::mem_fn(&QString::toStdString),
                                           testing::EndsWith("Can't read half.mp3: it is cut off"))));
    // The bad file must not have been added to the stored tracks.
    EXPECT_THAT(sql("SELECT track FROM track"), ElementsAre("Low Tide"));
}

TEST_P(Playback, TheSongAddedLastIsBackAfterARestart) {
    // Two songs in each of two runs: the last one must win both within a run and over those stored
    // by an earlier run.
    for (const QStringList& run : {QStringList{"One", "Two"}, {"Three", "Four"}}) {
        for (const QString& title : run)
            pickSong(title);
        restart();
        screen.openPanel("PLAYBACK");
    }
    EXPECT_THAT(screen.texts(), IsSupersetOf({"FOUR", "Moth Lantern", "00:10"}));
    EXPECT_EQ(screen.shows("@tapToLoadTrack"), host == HostKind::Windows);
    screen.tap("@repeatOn");
    EXPECT_EQ(loopTimes(), "00:00.00 00:10.00");
    screen.tap("@play");
    EXPECT_EQ(pitchOf(listen()), 440);
}

// Touches go on being answered, and the song starts from where the finger left it.
TEST_F(DesktopPlayback, WhileTheSoundServerDoesNotAnswerTouchesAreAnswered) {
    pickSong();
    speakers.stall();
    screen.tap("@play");
    EXPECT_TRUE(screen.shows("@pause"));
    seekTo(5);
    EXPECT_TRUE(screen.shows("00:05"));
    clock.advance(2s);
    EXPECT_THAT(speakers.takeHeard(), IsEmpty());
    EXPECT_TRUE(screen.shows("00:05"));

    // The two stalled seconds don't count. Playing starts at 5 s and 1.5 s later shows 00:06, not
    // 00:08.
    speakers.answer();
    clock.advance(1500ms);
    EXPECT_EQ(pitchOf(speakers.takeHeard()), 440);
    EXPECT_TRUE(screen.shows("00:06"));
}

TEST_F(DesktopPlayback, WhenTheSoundServerGoesThePlayerStopsAndPlaysAgainWithTheNext) {
    pickSong();
    screen.tap("@play");
    clock.advance(2500ms);
    speakers.breakDown();
    clock.advance(100ms);
    EXPECT_TRUE(screen.shows("@play"));
    EXPECT_TRUE(screen.shows("00:02"));
    EXPECT_THAT(listen(), IsEmpty());

    // Goes on from where the sound broke off, at about 2.5 s, and not from the start.
    screen.tap("@play");
    EXPECT_EQ(pitchOf(listen()), 440);
    EXPECT_TRUE(screen.shows("00:03"));
}

TEST_F(AndroidPlayback, LoopPointsAreNudgedWithinTheSongAndNeverCross) {
    pickSong();
    screen.tap("@repeatOn");
    // OUT already stands at the end of the song and can't go further, while IN moves by 0.30 s.
    nudge("OUT", 30);
    nudge("IN", 30);
    EXPECT_EQ(loopTimes(), "00:00.30 00:10.00");
    // OUT goes back two seconds to 8. IN would go to -0.70 and stops at zero.
    nudge("OUT", -200);
    nudge("IN", -100);
    EXPECT_EQ(loopTimes(), "00:00.00 00:08.00");

    seekTo(7);
    screen.tap("IN");
    // OUT would land at 6 s and IN at 9 s, each on the wrong side of the other; both stop at 7.
    nudge("OUT", -200);
    nudge("IN", 200);
    EXPECT_EQ(loopTimes(), "00:07.00 00:07.00");

    // A point that is tapped onto the other one clears it, and the song plays through.
    screen.tap("OUT");
    EXPECT_EQ(loopTimes(), "00:00.00 00:07.00");
    screen.tap("@play");
    clock.advance(1500ms);
    EXPECT_TRUE(screen.shows("00:08"));
    // The song is now at about 8.5 s, beyond OUT at 7. IN set there clears OUT, which then reads
    // zero.
    screen.tap("IN");
    EXPECT_TRUE(loopTimes().endsWith(" 00:00.00"));
}

TEST_F(AndroidPlayback, ASongWhoseFileHasGoneGoesBackToPaused) {
    // Removed after it was picked, so the failure comes only when playing starts. The button must
    // not be left on @pause.
    QFile::remove(pickSong());
    screen.tap("@play");
    EXPECT_TRUE(screen.shows("@play"));
    pickSong();
    screen.tap("@play");
    EXPECT_EQ(pitchOf(listen()), 440);
}

TEST_F(IOSPlayback, TheOutputSelectorMovesTheSongAndFollowsThePanel) {
    pickSong();
    screen.tap("@play");
    clock.advance(3s);
    // Added while the panel is already out, so the list has to be read afresh when it is opened.
    speakers.names << "Headphones";
    screen.tap("Output: Speakers");
    screen.tap("@pause");
    EXPECT_FALSE(screen.shows("Headphones")) << "A touch beside the list only puts it away";
    screen.tap("Output: Speakers");
    screen.tap("Headphones");
    EXPECT_EQ(speakers.openName, "Headphones");
    // The song goes on through the new output from the same place, about three seconds in.
    EXPECT_EQ(pitchOf(listen()), 440);
    EXPECT_THAT(screen.texts(), IsSupersetOf({"Output: Headphones", "00:03"}));

    screen.closePanel();
    EXPECT_FALSE(screen.shows("Output: Headphones"));
    screen.openPanel("PLAYBACK");
    EXPECT_TRUE(screen.shows("Output: Headphones"));
}

} // namespace
} // namespace tessary::test
