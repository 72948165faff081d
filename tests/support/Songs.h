// Songs to test with, made by lame from a sine, and loudspeakers that remember what they played.
#pragma once

#include "platform/sound/SoundOutput.h"
#include "platform/time/VirtualClock.h"

#include <QColor>

namespace tessary::test {

struct Song {
    double seconds = 2;
    double hertz = 440;
    QString title;
    QString artist;
    // A cover of this one colour.
    QColor cover;
    // More options for lame, such as "-m m".
    QString encoding;
};

// The sine has half of the full amplitude. Returns the path.
QString writeMp3(const QString& path, const Song& song = {});
QString writeFile(const QString& path, const QByteArray& contents);
QByteArray readFile(const QString& path);

// A change of volume or speed is heard at once, as on a device that applies it as late as it can.
class Loudspeakers : public SoundSystem {
public:
    // What has come out since the last time.
    std::vector<SoundFrame> takeHeard();
    // Lets a change work its way through the output, then listens for half a second.
    std::vector<SoundFrame> listen(VirtualClock& clock);

    // As a sound server that stops answering, and then answers again: an output takes frames only meanwhile.
    void stall();
    void answer();
    // As a sound server that goes: the output that is open plays no more. The next one works.
    void breakDown();

    QStringList names{"Speakers"};
    // The output that is playing; null for none.
    QString openName;

private:
    class Output;

    QStringList listOutputs() override { return names; }
    std::unique_ptr<SoundOutput> openOutput(const QString& name) override;

    Output* _output = nullptr;
    bool _answering = true;
    std::vector<SoundFrame> _heard;
};

// In hertz, to the nearest ten; 0 for silence.
int pitchOf(std::span<const SoundFrame> frames);
// In percent of a test song's own amplitude, to the nearest ten.
int loudnessOf(std::span<const SoundFrame> frames);

} // namespace tessary::test
