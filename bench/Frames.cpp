// What a frame costs while things move: the touch, the tweens, the layout and the drawing together.
#include "bench/BenchApp.h"
#include "bench/Figures.h"
#include "bench/Measurements.h"
#include "bench/Walks.h"
#include "desktop/script/Sights.h"
#include "platform/time/VirtualClock.h"

namespace tessary::bench {
namespace {

constexpr Duration FRAME = 16ms;
constexpr QSize LARGE_STAGE{1080, 1920};

// Plays scripts frame by frame, and keeps the time of each frame in which something moved.
class FrameTimer {
public:
    explicit FrameTimer(QSize stage)
        : _app(std::bind_front(&FrameTimer::wait, this), HostKind::Android, stage) {
        _app.drawOnlyWhenTold();
        _app.play(AWAIT_CONNECTION + AWAIT_NAMES);
    }

    void play(const QString& script) { _app.play(script); }

    std::vector<double> time(const QString& script, int repeats) {
        _app.drawFrame();
        _times.emplace();
        _sights = toJson(sightsOn(_app.window().stage()));
        const int framesBefore = _app.framesDrawn();
        _watch = {};
        play(script.repeated(repeats));
        require(_times->size() >= 20U * repeats && _app.framesDrawn() - framesBefore >= std::ssize(*_times),
                "too little moved during: " + script);
        return *std::exchange(_times, std::nullopt);
    }

private:
    void wait(Duration duration) {
        if (!_times || duration == Duration::zero())
            return _clock.advance(duration);
        for (; duration > Duration::zero(); duration -= FRAME) {
            _clock.advance(std::min(duration, FRAME));
            _app.drawFrame();
            const double milliseconds = _watch.milliseconds();
            const QString sights = toJson(sightsOn(_app.window().stage()));
            if (std::exchange(_sights, sights) != sights)
                _times->push_back(milliseconds);
            _watch = {};
        }
    }

    VirtualClock _clock;
    std::optional<std::vector<double>> _times;
    QString _sights;
    Stopwatch _watch;
    BenchApp _app;
};

// Of the panels, the list and the spinners. The first showing of each is among the frames.
std::array<double, 3> p99Frames(QSize stage) {
    FrameTimer timer(stage);
    QString everyPanel;
    for (const SidePanel& panel : SIDE_PANELS)
        everyPanel += panel.open() + panel.close();
    const std::vector<double> slides = timer.time(everyPanel, 3);

    timer.play(LIBRARY_PANEL.open());
    const std::vector<double> flings =
        timer.time("drag 300 1000 300 300 160\nwait 1500\ndrag 300 300 300 1000 160\nwait 1500\n", 2);
    timer.play(LIBRARY_PANEL.close());

    // The presets of the top bar, and then the pre-amp's models.
    std::vector<double> turns =
        timer.time("drag 500 100 100 100 160\nwait 1500\ndrag 100 100 500 100 160\nwait 1500\n", 3);
    timer.play(AMP_PANEL.open());
    std::ranges::copy(
        timer.time("drag 350 195 350 20 320\nwait 2500\ndrag 350 195 350 400 320\nwait 2500\n", 3),
        std::back_inserter(turns));
    return {percentile(slides, 99), percentile(flings, 99), percentile(turns, 99)};
}

QString describe(const std::array<double, 3>& p99) {
    return QString("slide %1, fling %2, spinner %3 ms").arg(figure(p99[0]), figure(p99[1]), figure(p99[2]));
}

} // namespace

Rows frames() {
    const std::array<double, 3> p99 = p99Frames(DEFAULT_STAGE);
    return {{"one frame while things move, p99, software renderer", describe(p99), "8 ms",
             std::ranges::max(p99) <= 8},
            {"  the same at 1080x1920", describe(p99Frames(LARGE_STAGE))}};
}

} // namespace tessary::bench
