// Knob turns, on their way to the amp and from it.
#include "bench/BenchApp.h"
#include "bench/Figures.h"
#include "bench/Measurements.h"
#include "bench/Walks.h"
#include "core/midiConstants.h"
#include "hub/Hub.h"
#include "platform/events/EventLoop.h"
#include "platform/time/SystemClock.h"
#include "platform/time/VirtualClock.h"

#include <QCoreApplication>

namespace tessary::bench {
namespace {

constexpr std::uint8_t CONTROL_CHANGE = 0xB0;

constexpr int FINGER_MOVES = 2000;
constexpr QPointF GAIN_DIAL{160, 360};

constexpr int FLOOD = 100'000;
constexpr int SMALL_FLOOD = FLOOD / 10;
// The cost of a message may grow this much from the small flood to the large one, and still count as even.
constexpr double LINEAR_SLACK = 1.3;
constexpr int MESSAGES_A_TURN = 50;
// Three dials of the open panel, and one behind it.
constexpr std::array<std::uint8_t, 4> FLOODED_KNOBS{
    COM_MIDI_ControlChange_Delay_P2, COM_MIDI_ControlChange_Delay_P3, COM_MIDI_ControlChange_Delay_P4,
    COM_MIDI_ControlChange_Gain};

// Each message comes by itself and changes a value, and the screen keeps drawing meanwhile.
double timeFlood(BenchApp& app, int messages) {
    int reported = 0;
    Owner counter;
    app.link().addEventListener(ExtensionContext::STATUS, &counter, [&] { ++reported; });
    const int framesBefore = app.framesDrawn();
    std::uint8_t value = 0;

    const Stopwatch watch;
    for (int i = 0; i < messages; ++i) {
        value = (i / FLOODED_KNOBS.size() * 7) % 128;
        app.amp().send({CONTROL_CHANGE, FLOODED_KNOBS[i % FLOODED_KNOBS.size()], value});
        if (i % MESSAGES_A_TURN == 0)
            QCoreApplication::processEvents();
    }
    PendingWork::settle();
    app.drawFrame();
    const double milliseconds = watch.milliseconds();

    require(reported >= messages && app.framesDrawn() > framesBefore, "the flood did not reach the screen");
    require(std::abs(app.hub().activePatch()->preAmp()->getParameterMidiValue("Gain") - value) <= 1,
            "the preset did not follow the amp");
    return milliseconds;
}

} // namespace

Rows fingerToTransport() {
    VirtualClock clock;
    BenchApp app(std::bind_front(&VirtualClock::advance, &clock));
    app.play(AWAIT_CONNECTION + AWAIT_NAMES);
    app.hand().press(GAIN_DIAL);
    clock.advance(400ms);

    std::vector<double> times;
    for (int i = 0; i < FINGER_MOVES; ++i) {
        app.amp().clearReceived();
        // Up and down the slider. The time runs to the end of the touch's handling, which includes the write.
        const Stopwatch watch;
        app.hand().move(GAIN_DIAL - QPointF(0, 10 + 5 * std::abs(i % 20 - 10)));
        times.push_back(watch.milliseconds());

        const std::vector<Bytes> sent = app.amp().received();
        require(sent.size() == 1 && sent[0][0] == CONTROL_CHANGE && sent[0][1] == COM_MIDI_ControlChange_Gain,
                "a move did not send its control change");
        clock.advance(16ms);
        app.drawFrame();
    }
    const double p99 = percentile(times, 99);
    return {{"finger moves until the control change is at the transport, p99", figure(p99) + " ms", "1 ms",
             p99 <= 1}};
}

Rows controlChangeFlood() {
    const SystemClock clock;
    BenchApp app(runFor);
    app.play(AWAIT_CONNECTION + FX_PANEL.open() + "tap DELAY\nexpect Time\nwait 400");

    std::vector<double> small;
    std::vector<double> large;
    for (int i = 0; i < 3; ++i) {
        small.push_back(timeFlood(app, SMALL_FLOOD));
        large.push_back(timeFlood(app, FLOOD));
    }
    app.play("expect Time 0");
    const double growth = median(large) / median(small);
    return {{"100 000 control changes from the amp, FX panel open",
             QString("%1 s, %2 x the time of 10 000").arg(figure(median(large) / 1000), figure(growth)),
             "2 s, linear", median(large) <= 2000 && growth <= LINEAR_SLACK * FLOOD / SMALL_FLOOD}};
}

} // namespace tessary::bench
