// Where sound goes: an open output, and the system that lists and opens them.
#pragma once

#include "platform/Current.h"
#include "platform/sound/Sound.h"
#include "platform/time/Clock.h"

#include <QStringList>

#include <memory>
#include <span>

namespace tessary {

// Plays what it is given until it is destroyed, which drops whatever is still waiting.
class SoundOutput {
public:
    // Written this far ahead of what is heard, the sound goes on through a long stall of the app's thread. It
    // holds no volume: the output applies that as late as it can, so that a change is heard at once.
    static constexpr std::int64_t FRAMES_AHEAD = FRAMES_PER_SECOND / 4;

    virtual ~SoundOutput() = default;

    virtual std::int64_t framesFree() const = 0;
    virtual std::int64_t framesPlayed() const = 0;
    // No more than `framesFree`.
    virtual void write(std::span<const SoundFrame> frames) = 0;
    // From 0 to 1, for what is heard from now on, whenever it was written.
    virtual void setVolume(float volume) = 0;
};

// Takes frames at the pace of the app's clock, as a loudspeaker would.
class SilentOutput : public SoundOutput {
public:
    std::int64_t framesFree() const override { return FRAMES_AHEAD - (_written - framesPlayed()); }
    std::int64_t framesPlayed() const override;
    void write(std::span<const SoundFrame> frames) override;
    void setVolume(float) override {}

private:
    std::int64_t _written = 0;
    // Since this moment the output has not run dry.
    TimePoint _runStart = Clock::now();
    std::int64_t _framesBeforeRun = 0;
};

// While none exists there are no outputs, and songs play in silence.
class SoundSystem : public Current<SoundSystem> {
public:
    virtual ~SoundSystem() = default;

    // The default output comes first.
    static QStringList outputNames() { return exists() ? current().listOutputs() : QStringList(); }
    // The output of that name, or else the default one, or else a silent one.
    static std::unique_ptr<SoundOutput> open(const QString& name);

private:
    virtual QStringList listOutputs() = 0;
    // Null when nothing can be opened.
    virtual std::unique_ptr<SoundOutput> openOutput(const QString& name) = 0;
};

} // namespace tessary
