// Whether opening and closing screens leaves anything behind.
#include "bench/BenchApp.h"
#include "bench/Figures.h"
#include "bench/Measurements.h"
#include "bench/Walks.h"
#include "platform/time/VirtualClock.h"

namespace tessary::bench {
namespace {

constexpr int FEW_ROUNDS = 10;
constexpr int MANY_ROUNDS = 1000;

// Each step ends on a screen, which is then drawn.
QStringList stepsOfARound() {
    return {
        "press 160 360\nwait 400\nmove 160 300",
        "release\nexpect SAVE\ntap SAVE\nwait 500\nexpect 'SAVE PRESET' 0",
        "tap UNDO\nwait 1000\nexpect-no 'SAVE PRESET' 0\n" + LIBRARY_PANEL.open(),
        LIBRARY_PANEL.close() + AMP_PANEL.open(),
        AMP_PANEL.close() + FX_PANEL.open() + "tap DELAY\nwait 300\npress 230 545\nexpect TAP\nrelease",
        "tap OK\nexpect-no TAP\n" + FX_PANEL.close() + PLAYBACK_PANEL.open(),
        PLAYBACK_PANEL.close() + MENU_PANEL.open() + "tap ZARN\nexpect 'Amps Detected:' 0",
        "tap @fx_close\ntap 'MY KESTRANE'\nexpect LOGIN 0",
        "tap LOGIN\nexpect 'Missing Details' 0",
        "tap OK\nwait 300\ntap REGISTER\nwait 300",
        "tap @fx_close\ntap TUNER\nwait 300\nexpect G3 0",
        "tap @fx_close\ntap HELP\nexpect 'Getting Connected' 0",
        "tap @fx_close\n" + MENU_PANEL.close(),
    };
}

} // namespace

Rows memoryAfterRounds() {
    VirtualClock clock;
    BenchApp app(std::bind_front(&VirtualClock::advance, &clock));
    app.play(AWAIT_CONNECTION + AWAIT_NAMES);

    double afterFew = 0;
    for (int round = 1; round <= MANY_ROUNDS; ++round) {
        for (const QString& step : stepsOfARound()) {
            app.play(step);
            app.drawFrame();
        }
        app.amp().clearReceived();
        if (round == FEW_ROUNDS)
            afterFew = megabytesOf("self", "VmRSS");
    }
    const double growth = megabytesOf("self", "VmRSS") - afterFew;
    return {{"memory after 1000 rounds of every screen, against 10 rounds",
             (growth < 0 ? "- " : "+ ") + figure(std::abs(growth)) + " MB", "+ 2 MB", growth <= 2}};
}

} // namespace tessary::bench
