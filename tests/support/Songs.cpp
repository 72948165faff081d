/*
 * Makes test songs and measures what is heard of them. writeMp3() pipes a generated sine through
 * lame. Loudspeakers hands out an Output that reports back to it, and collects the frames in one
 * list until a test takes them. pitchOf() and loudnessOf() then reduce such frames to rounded
 * numbers that a test can compare with the song.
 */
#include "tests/support/Songs.h"

#include <QFile>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tessary::test {
namespace {

constexpr double AMPLITUDE = 0.5;

// Both channels carry the same wave, with a peak of 32767 * 0.5, or 16383 once cut to an integer.
// A frame is two 16-bit samples, hence 4 bytes.
QByteArray sine(const Song& song) {
    std::vector<Sound::StoredFrame> frames(static_cast<std::size_t>(song.seconds * FRAMES_PER_SECOND));
    for (int i = 0; Sound::StoredFrame & frame : frames) {
        const double angle = 2 * std::numbers::pi * song.hertz * i++ / FRAMES_PER_SECOND;
        frame.left = frame.right = static_cast<std::int16_t>(32767 * AMPLITUDE * std::sin(angle));
    }
    return {reinterpret_cast<const char*>(frames.data()), std::ssize(frames) * 4};
}

int toNearestTen(double value) {
    return static_cast<int>(std::lround(value / 10) * 10);
}

} // namespace

QString writeMp3(const QString& path, const Song& song) {
    // The input is headerless, so lame has to be told its rate, which must agree with the frames
    // from sine(). Skipping empty parts keeps an empty encoding from becoming an argument. Title
    // and artist are added after the split, so their spaces survive.
    QStringList options =
        ("--quiet -r -s 44.1 -q 7 -b 256 --id3v2-only " + song.encoding).split(' ', Qt::SkipEmptyParts);
    if (!song.title.isEmpty())
        options << "--tt" << song.title;
    if (!song.artist.isEmpty())
        options << "--ta" << song.artist;
    if (song.cover.isValid()) {
        QImage cover(64, 64, QImage::Format_RGB32);
        cover.fill(song.cover);
        cover.save(path + ".png");
        options << "--ti" << path + ".png";
    }
    QProcess lame;
    // A UTF-8 locale lets titles and artists go beyond ASCII.
    lame.setEnvironment(QProcess::systemEnvironment() << "LC_ALL=C.UTF-8");
    lame.start("lame", options << "-" << path);
    lame.write(sine(song));
    // Marks the end of the input. Without it lame would wait for more, and the unlimited wait
    // below would never end.
    lame.closeWriteChannel();
    EXPECT_TRUE(lame.waitForFinished(-1) && lame.exitCode() == 0)
        << lame.readAllStandardError().toStdString();
    return path;
}

QString writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    EXPECT_TRUE(file.open(QFile::WriteOnly));
    file.write(contents);
    return path;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QFile::ReadOnly));
    return file.readAll();
}

class Loudspeakers::Output : public SilentOutput {
public:
    explicit Output(Loudspeakers& speakers) : _speakers(speakers) { _speakers._output = this; }

    ~Output() override {
        // Collects the last frames while the speakers still know this output.
        Output::catchUp();
        _speakers._output = nullptr;
        _speakers.openName.clear();
    }

    bool hasFailed() override { return _failed; }

    void fail() {
        // Must come before the flag, or what played up to the failure would be lost.
        catchUp();
        _failed = true;
    }

    // Time that passes while the speakers are stalled or the output has failed is skipped, so it
    // isn't made up for later.
    void catchUp() override {
        if (_speakers._answering && !_failed)
            SilentOutput::catchUp();
        else
            skipTime();
    }

private:
    void hear(std::span<const SoundFrame> frames) override {
        _speakers._heard.insert(_speakers._heard.end(), frames.begin(), frames.end());
    }

    Loudspeakers& _speakers;
    bool _failed = false;
};

void Loudspeakers::stall() {
    // Time up to now still counts under the old state, so the output catches up before the flag
    // changes. answer() does the same.
    if (_output)
        _output->catchUp();
    _answering = false;
}

void Loudspeakers::answer() {
    if (_output)
        _output->catchUp();
    _answering = true;
}

void Loudspeakers::breakDown() {
    if (_output)
        _output->fail();
}

std::vector<SoundFrame> Loudspeakers::takeHeard() {
    if (_output)
        _output->catchUp();
    return std::exchange(_heard, {});
}

std::vector<SoundFrame> Loudspeakers::listen(VirtualClock& clock) {
    // What comes out in the first 250 ms may still be from before the change, and is thrown away.
    clock.advance(250ms);
    takeHeard();
    clock.advance(500ms);
    return takeHeard();
}

std::unique_ptr<SoundOutput> Loudspeakers::openOutput(const QString& name) {
    // An unknown name falls back to the first output, and to an empty name if there are none.
    openName = names.contains(name) ? name : names.value(0);
    return std::make_unique<Output>(*this);
}

// Counts how often the left channel rises through zero, once per period. Half a second of 440 Hz
// gives about 220 rises; if the cut misses one, 219 make 438, which still rounds to 440. Silence
// and an empty span have no rises and return before the division.
int pitchOf(std::span<const SoundFrame> frames) {
    int rises = 0;
    for (std::size_t i = 1; i < frames.size(); ++i)
        rises += frames[i - 1].left < 0 && frames[i].left >= 0;
    return rises == 0 ? 0 : toNearestTen(1.0 * rises * FRAMES_PER_SECOND / std::ssize(frames));
}

// Looks at positive peaks only, which is enough for a symmetrical sine. A peak of 0.25 gives 100 *
// 0.25 / 0.5 = 50.
int loudnessOf(std::span<const SoundFrame> frames) {
    float peak = 0;
    for (const SoundFrame& frame : frames)
        peak = std::max({peak, frame.left, frame.right});
    return toNearestTen(100 * peak / AMPLITUDE);
}

} // namespace tessary::test
