// The desktop player's sound, recorded from a sound server: whether it goes on while the app's thread is
// held, and how soon a touch of mute, volume or speed is heard in it.
#include "platform/sound/Sound.h"

#include "bench/BenchApp.h"
#include "bench/Figures.h"
#include "bench/Measurements.h"
#include "bench/SoundServer.h"
#include "bench/Walks.h"
#include "desktop/script/Sights.h"
#include "platform/sound/MachineSound.h"
#include "platform/time/SystemClock.h"

#include <QProcess>

#include <cmath>
#include <numbers>

namespace tessary::bench {
namespace {

using std::chrono::steady_clock;

constexpr int TONE_SECONDS = 120;
constexpr double TONE_HERTZ = 440;
constexpr float TONE_LEVEL = 0.5F;
// What falls below this is silence, and a gap is a millisecond of it. A wave of the tone crosses it in a
// fraction of a frame.
constexpr float SILENCE = 0.001F;
constexpr std::size_t GAP_FRAMES = FRAMES_PER_SECOND / 1000;
// A little longer than one wave of the tone.
constexpr std::size_t WAVE_FRAMES = 110;

// In milliseconds, each tried a few times, as a loaded machine may leave a gap once by itself.
constexpr int STALLS[] = {10, 20, 30, 40, 50, 75, 100, 150, 200, 250, 300, 400};
constexpr int TRIES = 3;
constexpr Duration AFTER_STALL = 400ms;
// Long enough for any gap to have come and gone, and shorter than the time that follows a stall.
constexpr std::chrono::milliseconds GAP_SEARCH = 300ms;
constexpr int SHORTEST_STALL_WANTED = 200;

constexpr int TOUCHES = 5;
constexpr Duration AFTER_TOUCH = 400ms;
constexpr int LATENCY_WANTED_MS = 50;

// One step down from the full speed lengthens each wave of the tone from 100 to 111 frames. A frame repeated
// here and there moves a crossing of zero by a frame, so a wave counts as changed beyond the halfway mark.
constexpr double SLOWER = 0.9;
constexpr double WAVE_AT_FULL_SPEED = FRAMES_PER_SECOND / TONE_HERTZ;
constexpr double HALFWAY_WAVE = WAVE_AT_FULL_SPEED * (1 + 1 / SLOWER) / 2;

QString recordTone(const QTemporaryDir& folder) {
    std::vector<Sound::StoredFrame> frames(std::size_t{TONE_SECONDS} * FRAMES_PER_SECOND);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const double angle = 2 * std::numbers::pi * TONE_HERTZ * static_cast<double>(i) / FRAMES_PER_SECOND;
        frames[i].left = frames[i].right = static_cast<std::int16_t>(32767 * TONE_LEVEL * std::sin(angle));
    }
    QProcess lame;
    lame.setWorkingDirectory(folder.path());
    lame.start("lame", QString("--quiet -r -s 44.1 -q 9 -b 256 --tt Tone - tone.mp3").split(' '));
    lame.write(reinterpret_cast<const char*>(frames.data()), std::ssize(frames) * sizeof(Sound::StoredFrame));
    lame.closeWriteChannel();
    require(lame.waitForFinished() && lame.exitCode() == 0, "lame made no tone");
    return folder.filePath("tone.mp3");
}

bool hasGap(std::span<const float> samples) {
    std::size_t quiet = 0;
    for (const float sample : samples) {
        quiet = std::abs(sample) < SILENCE ? quiet + 1 : 0;
        if (quiet >= GAP_FRAMES)
            return true;
    }
    return false;
}

std::span<const float> between(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    to = std::min(to, samples.size());
    return std::span(samples).subspan(std::min(from, to), to - std::min(from, to));
}

struct Ladder {
    int longestWithoutGap = 0;
    // The first stall that left one, and in how many of its tries.
    std::optional<std::pair<int, int>> firstGap;
};

// Longer and longer stalls, until one leaves a gap.
Ladder climbStalls(const OutputRecording& recording) {
    Ladder ladder;
    for (const int stall : STALLS) {
        std::vector<SteadyTime> starts;
        for (int i = 0; i < TRIES; ++i) {
            starts.push_back(steady_clock::now());
            std::this_thread::sleep_for(std::chrono::milliseconds(stall));
            runFor(AFTER_STALL);
        }
        const std::vector<float> samples = recording.samples();
        const auto gaps = std::ranges::count_if(starts, [&](SteadyTime start) {
            return hasGap(between(samples, recording.frameAt(start),
                                  recording.frameAt(start + std::chrono::milliseconds(stall) + GAP_SEARCH)));
        });
        if (gaps > 0) {
            ladder.firstGap = {stall, static_cast<int>(gaps)};
            return ladder;
        }
        ladder.longestWithoutGap = stall;
    }
    return ladder;
}

// From the touch to the first frame at the new level, in milliseconds.
double heardAfter(const OutputRecording& recording, SteadyTime touch, float before, float after) {
    runFor(AFTER_TOUCH);
    const std::vector<float> samples = recording.samples();
    const float middle = (before + after) / 2;
    const auto quieter = [middle](float sample) { return std::abs(sample) < middle; };
    for (std::size_t frame = recording.frameAt(touch); frame + WAVE_FRAMES < samples.size(); ++frame) {
        const bool changed = after > before
                                 ? !quieter(samples[frame])
                                 : std::ranges::all_of(between(samples, frame, frame + WAVE_FRAMES), quieter);
        if (changed)
            return std::chrono::duration<double, std::milli>(recording.timeOf(frame) - touch).count();
    }
    throw std::runtime_error("a touch of the volume was never heard");
}

// From the touch to the first of two waves in a row at the new speed, in milliseconds.
double speedHeardAfter(const OutputRecording& recording, SteadyTime touch, bool slower) {
    runFor(AFTER_TOUCH);
    const std::vector<float> samples = recording.samples();
    std::optional<std::size_t> previousRise;
    std::optional<std::size_t> changedWave;
    for (std::size_t frame = std::max<std::size_t>(recording.frameAt(touch), 1); frame < samples.size();
         ++frame) {
        if (samples[frame - 1] >= 0 || samples[frame] < 0)
            continue;
        if (previousRise) {
            const bool longer = static_cast<double>(frame - *previousRise) > HALFWAY_WAVE;
            if (longer != slower)
                changedWave.reset();
            else if (changedWave)
                return std::chrono::duration<double, std::milli>(recording.timeOf(*changedWave) - touch)
                    .count();
            else
                changedWave = previousRise;
        }
        previousRise = frame;
    }
    throw std::runtime_error("a touch of the speed was never heard");
}

struct Latencies {
    std::vector<double> mute;
    std::vector<double> volume;
    std::vector<double> speed;
};

Latencies touchVolume(BenchApp& app, const OutputRecording& recording) {
    Latencies latencies;
    const auto tapMute = [&](float before, float after) {
        app.hand().press(app.middleOf("@muteUp"));
        const SteadyTime touch = steady_clock::now();
        app.hand().release();
        latencies.mute.push_back(heardAfter(recording, touch, before, after));
    };
    const QRectF track = findSight(app.window().stage(), "@volumeSlider").value().bounds;
    const auto slide = [&](double share, float before, float after) {
        const QPointF handle = app.middleOf("@volumeHandle");
        app.hand().press(handle);
        const SteadyTime touch = steady_clock::now();
        app.hand().move(handle + QPointF(share * track.width(), 0));
        app.hand().release();
        latencies.volume.push_back(heardAfter(recording, touch, before, after));
    };
    const auto tapSpeed = [&](const QString& button, bool slower) {
        app.hand().press(app.middleOf(button));
        const SteadyTime touch = steady_clock::now();
        app.hand().release();
        latencies.speed.push_back(speedHeardAfter(recording, touch, slower));
    };
    for (int i = 0; i < TOUCHES; ++i) {
        tapMute(TONE_LEVEL, 0);
        tapMute(0, TONE_LEVEL);
        slide(-0.5, TONE_LEVEL, TONE_LEVEL / 2);
        slide(0.5, TONE_LEVEL / 2, TONE_LEVEL);
        tapSpeed("@playSlow", true);
        tapSpeed("@playFast", false);
    }
    return latencies;
}

void requireTone(const OutputRecording& recording) {
    const std::vector<float> samples = recording.samples();
    const std::span<const float> recent =
        between(samples, samples.size() - std::min<std::size_t>(samples.size(), FRAMES_PER_SECOND / 2),
                samples.size());
    const float peak = std::ranges::max(recent, {}, [](float sample) { return std::abs(sample); });
    require(!hasGap(recent) && std::abs(std::abs(peak) - TONE_LEVEL) < TONE_LEVEL / 10,
            "the tone does not reach the sound server");
}

QString describe(const Ladder& ladder) {
    if (!ladder.firstGap)
        return QString("%1 ms, every stall tried").arg(ladder.longestWithoutGap);
    return QString("%1 ms (%2 ms: a gap in %3 of %4)")
        .arg(ladder.longestWithoutGap)
        .arg(ladder.firstGap->first)
        .arg(ladder.firstGap->second)
        .arg(TRIES);
}

Row latencyRow(const QString& what, const std::vector<double>& latencies) {
    const double worst = std::ranges::max(latencies);
    return {QString("a touch of %1 until the sound changes, worst of %2").arg(what).arg(latencies.size()),
            QString("%1 ms (median %2 ms)").arg(figure(worst), figure(median(latencies))),
            QString("%1 ms").arg(LATENCY_WANTED_MS), worst <= LATENCY_WANTED_MS};
}

} // namespace

Rows desktopSound() {
    const SystemClock clock;
    const PrivateSoundServer server;
    const MachineSound sound;
    OutputRecording recording(server);
    const QTemporaryDir folder;
    const QString tone = recordTone(folder);
    recording.waitUntilSteady();

    BenchApp app(runFor, HostKind::Windows);
    app.play("amp off\n" + PLAYBACK_PANEL.open() + "pick " + tone +
             "\ntap @tapToLoadTrack\nexpect TONE\ntap @play\nexpect 00:01");
    requireTone(recording);
    const Ladder ladder = climbStalls(recording);
    const Latencies latencies = touchVolume(app, recording);
    return {{QString("the longest app thread stall with no gap in the sound, %1 tries").arg(TRIES),
             describe(ladder), QString("at least %1 ms").arg(SHORTEST_STALL_WANTED),
             ladder.longestWithoutGap >= SHORTEST_STALL_WANTED},
            latencyRow("mute", latencies.mute),
            latencyRow("volume", latencies.volume),
            latencyRow("speed", latencies.speed)};
}

} // namespace tessary::bench
