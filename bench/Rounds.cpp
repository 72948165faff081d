// Whether opening and closing screens leaves anything behind.
#include "bench/BenchApp.h"
#include "bench/Figures.h"
#include "bench/Measurements.h"
#include "bench/Walks.h"
#include "platform/time/VirtualClock.h"
#include "screens/views/ConflictView.h"
#include "services/database/Database.h"

namespace tessary::bench {
namespace {

// The baseline is taken after these, so what the first rounds load once doesn't count as growth.
// The limit of 2 MB over the other 990 rounds allows about 2 KB a round.
constexpr int FEW_ROUNDS = 10;
constexpr int MANY_ROUNDS = 1000;
// A quarter of the pixels, so that the rounds take a minute.
constexpr QSize SMALL_STAGE{320, 568};

// Each step ends on a screen, which is then drawn.
QStringList stepsOfARound() {
    // Each step starts on the screen that the one before it left, and the last closes what is
    // still open, so the next round can begin at the top. The points are those of the default
    // stage: here play halves them, and "press 160 360" lands on 80 180.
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
        "tap OK\nwait 300\ntap REGISTER\nexpect 'First Name'",
        "tap @fx_close\ntap TUNER\nwait 300\nexpect G3 0",
        "tap @fx_close\ntap HELP\nexpect 'Getting Connected' 0",
        "tap 'Getting Connected'\nexpect @00",
        "tap @fx_close\ntap @fx_close\n" + MENU_PANEL.close(),
    };
}

} // namespace

Rows memoryAfterRounds() {
    VirtualClock clock;
    BenchApp app(std::bind_front(&VirtualClock::advance, &clock), HostKind::Android, SMALL_STAGE);
    SqlSession(Database::filePath())
        .execute("INSERT INTO patchConflict (slot, name, status) VALUES (7, 'Theirs', 1)");
    // The first start has made the database that the row goes into, and this one starts the app
    // with the row in place. The gate comes after it, because it is installed on the new window.
    app.restart();
    app.drawOnlyWhenTold();
    app.play(AWAIT_CONNECTION + AWAIT_NAMES);

    double afterFew = 0;
    for (int round = 1; round <= MANY_ROUNDS; ++round) {
        for (const QString& step : stepsOfARound()) {
            app.play(step);
            app.drawFrame();
        }
        // Its button only shows while someone is logged in, and the log-in form only while nobody is.
        DisplayStage& stage = app.window().stage();
        stage.addChild<ConflictView>(stage.size(), app.hub());
        app.drawFrame();
        // The view has to be gone again, or one more would pile up in each round and count as
        // growth.
        app.play("expect IGNORE 0\ntap @fx_close\nexpect-no IGNORE 0");

        // The simulated amp lives in this process too, and the messages it keeps would look like
        // the app's memory.
        app.amp().clearReceived();
        if (round == FEW_ROUNDS)
            afterFew = megabytesOf("self", "VmRSS");
    }
    // Taken at the same point of a round as the baseline. Less memory than before gives a negative
    // growth, which passes and is written with "- ".
    const double growth = megabytesOf("self", "VmRSS") - afterFew;
    return {{"memory after 1000 rounds of every screen, against 10 rounds",
             (growth < 0 ? "- " : "+ ") + figure(std::abs(growth)) + " MB", "+ 2 MB", growth <= 2}};
}

} // namespace tessary::bench
