/*
 * Follows a song from mp3 file to loudspeaker: decoding and tags, then the player against the test
 * clock, then the device output. The tests on Mp3 and Playing write their own files and compare
 * frames, pitch or position. Those of DeviceOutput run in real time, because the device is opened
 * and fed on another thread. There SoundServer holds the opening back until `answer`, and
 * `eventually` waits for the thread to catch up.
 */
#include "platform/sound/DeviceOutput.h"
#include "platform/sound/MachineSound.h"
#include "platform/sound/SoundPlayer.h"
#include "tests/support/Eventually.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/Songs.h"

#include <QImage>

#include <future>
#include <mutex>
#include <random>

namespace tessary::test {
namespace {

// Reads through `frame`, so that a decoded sound can be compared with the SoundFrames that the
// loudspeakers collect.
std::vector<SoundFrame> framesOf(const Sound& sound) {
    std::vector<SoundFrame> frames;
    for (std::size_t i = 0; i < sound.frames.size(); ++i)
        frames.push_back(sound.frame(i));
    return frames;
}

class Mp3 : public PlatformTest {
protected:
    const QString path = dataFolder.filePath("song.mp3");
};

TEST_F(Mp3, EveryKindOfFileDecodesToTheSameSound) {
    for (const char* encoding : {"", "-a", "--resample 48", "--resample 22.05 -b 128",
                                 "-a --resample 8 -b 64", "-V 5 -b 32", "-t"}) {
        SCOPED_TRACE(encoding);
        const DecodedMp3 decoded = decodeMp3(writeMp3(path, {.seconds = 3, .encoding = encoding}));
        // The sound is dereferenced below, so a failed decoding has to end the test here.
        ASSERT_TRUE(decoded.sound) << decoded.error.toStdString();
        // Three seconds at 44100 frames a second make 132300, whatever the rate of the file. The
        // tolerance of 2500 frames is about 57 ms.
        EXPECT_NEAR(decoded.sound->frames.size(), 132300, 2500);
        const std::vector<SoundFrame> frames = framesOf(*decoded.sound);
        // The second from 1 s to 2 s, which leaves out anything the encoding adds or blurs at
        // either end.
        const auto middle = std::span(frames).subspan(44100, 44100);
        EXPECT_EQ(pitchOf(middle), 440);
        EXPECT_NEAR(loudnessOf(middle), 100, 10);
        // Left and right have to match in the mono files and the stereo ones alike.
        EXPECT_NEAR(middle[100].left, middle[100].right, 0.01);
    }
}

TEST_F(Mp3, TagsGiveTheTextsAndTheCover) {
    Mp3Description song = describeMp3(writeMp3(
        path,
        {.title = "Fjärd Blues", .artist = "Moth Lantern", .cover = Qt::red, .encoding = "--tl Attic"}));
    EXPECT_THAT((QStringList{song.title, song.artist, song.album}),
                ElementsAre("Fjärd Blues", "Moth Lantern", "Attic"));
    EXPECT_EQ(QImage::fromData(song.artwork).pixelColor(0, 0), Qt::red);
    EXPECT_EQ(song.seconds, 2);

    // The same path is written again without texts, so nothing of the earlier tags may remain. The
    // error is in the list too, since an untagged file is no fault.
    song = describeMp3(writeMp3(path));
    EXPECT_THAT((QStringList{song.error, song.title, song.artist, song.album}), testing::Each(""));

    // An ID3v1 tag is the last 128 bytes of a file and starts with "TAG", directly followed by the
    // title. Hence the padding to 128 and the place after the existing bytes.
    const QByteArray oldTag = QByteArray("TAGOld Tune").leftJustified(128, 0);
    EXPECT_EQ(describeMp3(writeFile(path, readFile(path) + oldTag)).title, "Old Tune");
    // A title of 20000 characters is cut to 250.
    EXPECT_EQ(describeMp3(writeMp3(path, {.title = QString(20000, 'x')})).title.size(), 250);
}

TEST_F(Mp3, BadFilesAreRefusedWithAReason) {
    const QByteArray good = readFile(writeMp3(path));
    QByteArray noise(300'000, 0);
    // A default-constructed mt19937 has a fixed seed, so the noise is the same in each run.
    std::ranges::generate(noise, std::mt19937());
    // The length is given because the literal contains zero bytes, at which it would otherwise
    // end.
    const QByteArray endlessTag("ID3\3\0\0\x7F\x7F\x7F\x7F", 10);

    const std::pair<QByteArray, QString> cases[] = {
        {"", "it is not an mp3"},
        {"Just a few words", "it is not an mp3"},
        {noise, "it is not an mp3"},
        {endlessTag + good, "it is not an mp3"},
        {good.left(good.size() / 2), "it is cut off"},
    };
    for (const auto& [contents, reason] : cases) {
        // The message names the file without its folder, and describing and decoding have to
        // refuse the same contents.
        EXPECT_EQ(describeMp3(writeFile(path, contents)).error, "Can't read song.mp3: " + reason);
        EXPECT_FALSE(decodeMp3(path).sound);
    }
    EXPECT_EQ(decodeMp3(dataFolder.filePath("gone.mp3")).error, "Can't read gone.mp3: there is no such file");
}

class Playing : public Mp3 {
protected:
    Playing() {
        player.addEventListener(SoundPlayer::COMPLETE, this, [this] { ++completions; });
        player.load(writeMp3(path));
    }

    // Declared before the player, so that the speakers exist when it is built and outlive it.
    Loudspeakers speakers;
    SoundPlayer player;
    int completions = 0;
};

TEST_F(Playing, AtFullSpeedEveryFrameIsHeardOnce) {
    player.play(0);
    // The song lasts 2 s, so at 1990 ms it must not be complete yet. A second later it is, once,
    // and the position is back at the start.
    clock.advance(1990ms);
    EXPECT_EQ(completions, 0);
    clock.advance(1s);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(player.position(), 0);
    // Compared inside EXPECT_TRUE, so a mismatch does not print some 88,000 frames.
    EXPECT_TRUE(speakers.takeHeard() == framesOf(*decodeMp3(path).sound));
}

TEST_F(Playing, AtHalfSpeedThePitchHalvesAndThePositionIsThePlaceInTheSong) {
    player.setSpeed(0.5);
    player.play(500);
    EXPECT_EQ(pitchOf(speakers.listen(clock)), 220);
    // The song has moved on by 375 ms from 500, which at half speed is 750 ms of clock.
    EXPECT_EQ(player.position(), 875);

    // What is already on its way to the loudspeaker is heard at the new speed.
    player.setSpeed(1);
    // Drops what was heard at half speed, so that the pitch below is that of the new speed alone.
    speakers.takeHeard();
    clock.advance(100ms);
    // 100 ms at full speed take 875 to 975.
    EXPECT_EQ(player.position(), 975);
    EXPECT_EQ(pitchOf(speakers.takeHeard()), 440);
}

TEST_F(Playing, OnlyTheSongLoadedLastIsHeard) {
    player.play(1000);
    // Loading stops the song under way, and the new one is silent until it is played.
    player.load(writeMp3(dataFolder.filePath("high.mp3"), {.hertz = 880}));
    EXPECT_THAT(speakers.listen(clock), IsEmpty());
    player.play(0);
    EXPECT_EQ(pitchOf(speakers.listen(clock)), 880);
}

// Built on Mp3 and not on Playing, so there are no Loudspeakers. The clock alone carries the
// position to 1200 ms, and stopping holds it there.
TEST_F(Mp3, WithoutASoundSystemASongStillTakesItsTime) {
    SoundPlayer player;
    player.load(writeMp3(path));
    player.play(0);
    clock.advance(1200ms);
    player.stop();
    clock.advance(5s);
    EXPECT_EQ(player.position(), 1200);
}

// Its device opens only once the test lets it, and plays at once whatever it is given. What the sound's
// thread uses may outlive the test by a few milliseconds, so it is shared.
class SoundServer {
public:
    DeviceOutput::Opener opener() const {
        // Copies the future and the state, so the opener needs nothing of this object once it is
        // made. A shared future can be waited for by several openers, as the first test below
        // does.
        return [answer = _answer, state = _state]() -> std::unique_ptr<SoundDevice> {
            // Long enough for any machine, so that an output that waits for the answer fails the test.
            const bool inTime = answer.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
            return std::make_unique<Device>(state, !inTime);
        };
    }

    // To be called once for each server, as a promise throws when it is set again.
    void answer() { _answered.set_value(); }
    void go() { _state->gone = true; }

    std::vector<SoundFrame> heard() const {
        // The sound's thread may be writing at this moment, so the frames are copied out under the
        // lock.
        const std::scoped_lock lock(_state->mutex);
        return _state->heard;
    }

private:
    struct State {
        std::atomic<bool> gone = false;
        std::mutex mutex;
        std::vector<SoundFrame> heard;
    };

    class Device : public SoundDevice {
    public:
        Device(std::shared_ptr<State> state, bool tooLate) : _state(std::move(state)), _tooLate(tooLate) {}

        // There is always room, but for 512 frames at a time, fewer than the 1000 that the first
        // test writes.
        std::int64_t framesFree() override { return 512; }
        void write(std::span<const SoundFrame> frames) override {
            const std::scoped_lock lock(_state->mutex);
            _state->heard.insert(_state->heard.end(), frames.begin(), frames.end());
            _played += std::ssize(frames);
        }
        std::int64_t framesPlayed() override { return _played; }
        // A device handed out after the ten seconds counts as failed from the start, which is how
        // a test notices that something waited. `gone` is atomic because the test sets it while
        // the sound's thread reads it.
        bool hasFailed() override { return _tooLate || _state->gone; }

    private:
        const std::shared_ptr<State> _state;
        const bool _tooLate;
        std::int64_t _played = 0;
    };

    std::promise<void> _answered;
    // Initialised from `_answered`, which has to be declared first.
    std::shared_future<void> _answer = _answered.get_future().share();
    std::shared_ptr<State> _state = std::make_shared<State>();
};

// Each frame tells its place and its channel: left counts up from 1, right is the negative.
// Starting at 1 keeps silence from passing for a frame.
std::vector<SoundFrame> ramp(int count) {
    std::vector<SoundFrame> frames;
    for (int i = 1; i <= count; ++i)
        frames.push_back({static_cast<float>(i), static_cast<float>(-i)});
    return frames;
}

TEST(DeviceOutput, NeitherOpeningNorClosingWaitsForTheSoundServer) {
    SoundServer server;
    auto dropped = std::make_unique<DeviceOutput>(server.opener());
    DeviceOutput output(server.opener());
    // The opener is still waiting at this point. If the reset waited with it, the answer would
    // come too late for both outputs, and `hasFailed` at the end would show it.
    dropped.reset();
    output.write(ramp(1000));
    EXPECT_EQ(output.framesPlayed(), 0);
    // Frames written before the device is open take up room, just as they do later until they are
    // played.
    EXPECT_EQ(output.framesFree(), SoundOutput::FRAMES_AHEAD - 1000);

    server.answer();
    EXPECT_TRUE(eventually([&] { return output.framesPlayed() == 1000; }));
    EXPECT_TRUE(server.heard() == ramp(1000));
    EXPECT_FALSE(output.hasFailed());
}

TEST(DeviceOutput, SpeedAndVolumeApplyToWhatIsAlreadyWritten) {
    SoundServer server;
    DeviceOutput output(server.opener());
    // Written before speed and volume are set and before the device opens, so the settings have to
    // reach frames that are already waiting.
    output.write(ramp(4));
    output.setSpeed(0.5);
    output.setVolume(0.5);
    server.answer();
    // Counts the frames written, not those the device gets: at half speed the 4 frames become 8,
    // each heard twice and at half its value.
    EXPECT_TRUE(eventually([&] { return output.framesPlayed() == 4; }));
    EXPECT_THAT(server.heard(), ElementsAre(SoundFrame{0.5, -0.5}, SoundFrame{0.5, -0.5}, SoundFrame{1, -1},
                                            SoundFrame{1, -1}, SoundFrame{1.5, -1.5}, SoundFrame{1.5, -1.5},
                                            SoundFrame{2, -2}, SoundFrame{2, -2}));
}

TEST(DeviceOutput, FailsWhenTheSoundServerGoes) {
    SoundServer server;
    DeviceOutput output(server.opener());
    server.answer();
    output.write(ramp(100));
    // Playing first proves that the device opened, so the failure that follows can only come from
    // its going.
    EXPECT_TRUE(eventually([&] { return output.framesPlayed() == 100; }));
    server.go();
    EXPECT_TRUE(eventually([&] { return output.hasFailed(); }));
    EXPECT_EQ(output.framesFree(), 0);
}

using Machine = PlatformTest;

TEST_F(Machine, ItsSoundIsLoadedOnFirstUseAndAlwaysGivesAnOutput) {
    const MachineSound sound;
    // Makes sure the name is really missing, so that the next line opens an output that does not
    // exist and still gets one to ask.
    EXPECT_THAT(SoundSystem::outputNames(), testing::Not(testing::Contains("No Such Output")));
    EXPECT_EQ(SoundSystem::open("No Such Output")->framesPlayed(), 0);
}

} // namespace
} // namespace tessary::test
