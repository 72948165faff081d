// Where sound goes: an open output, and the system that lists and opens them.
#pragma once

#include "platform/Current.h"
#include "platform/sound/FrameQueue.h"
#include "platform/time/Clock.h"

#include <QStringList>

#include <memory>
#include <span>

namespace tessary {

// Plays what it is given until it is destroyed, which drops whatever is still waiting. Frames are counted as
// they were written, one for each frame of the song, whatever the speed.
class SoundOutput {
public:
    // Written this far ahead of what is heard, the sound goes on through a long stall of the app's thread. It
    // holds neither volume nor speed: the output applies both as late as it can, so that a change is heard at
    // once.
    static constexpr std::int64_t FRAMES_AHEAD = FRAMES_PER_SECOND / 4;

    virtual ~SoundOutput() = default;

    virtual std::int64_t framesFree() = 0;
    // Of those written; one that is being repeated counts in part, and those dropped by `clear` count whole.
    virtual double framesPlayed() = 0;
    // No more than `framesFree`.
    virtual void write(std::span<const SoundFrame> frames) = 0;
    // Drops what is still waiting, so that what is written next is heard at once.
    virtual void clear() = 0;
    // From 0 to 1, for what is heard from now on, whenever it was written.
    virtual void setVolume(float volume) = 0;
    // Below 1, each frame is heard more than once, and the pitch falls with the speed.
    virtual void setSpeed(double speed) = 0;
    // It plays no more, and never will: the sound server has gone, or would not open the device.
    virtual bool hasFailed() = 0;
};

// Takes frames at the pace of the app's clock, as a loudspeaker would.
class SilentOutput : public SoundOutput {
public:
    std::int64_t framesFree() override;
    double framesPlayed() override;
    void write(std::span<const SoundFrame> frames) override;
    void clear() override;
    void setVolume(float volume) override;
    void setSpeed(double speed) override;
    bool hasFailed() override { return false; }

protected:
    // Lets out what the time since the last call lets out.
    virtual void catchUp();
    // Lets the time since the last call pass with nothing let out.
    void skipTime();

private:
    // What would have been heard.
    virtual void hear(std::span<const SoundFrame>) {}
    std::int64_t framesDue() const;

    FrameQueue _queue;
    float _volume = 1;
    double _speed = 1;
    TimePoint _start = Clock::now();
    std::int64_t _framesLetOut = 0;
};

// While none exists there are no outputs, and songs play in silence.
class SoundSystem : public Current<SoundSystem> {
public:
    virtual ~SoundSystem() = default;

    // The default output comes first.
    static QStringList outputNames() { return exists() ? current().listOutputs() : QStringList(); }
    // The output of that name, or else the default one, or else a silent one. It returns at once, and the
    // output opens when the sound server answers.
    static std::unique_ptr<SoundOutput> open(const QString& name);

private:
    virtual QStringList listOutputs() = 0;
    // Null when nothing can be opened.
    virtual std::unique_ptr<SoundOutput> openOutput(const QString& name) = 0;
};

} // namespace tessary
