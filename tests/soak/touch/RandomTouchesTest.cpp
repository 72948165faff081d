/*
 * Plays random touches against the whole app on three handsets, mixing a possible mishap into each
 * step and moving the virtual clock between gestures. After each batch of touches the fingers are
 * lifted, any stall is ended and the app has to prove that it still works. A run that passes its
 * checks then has to have touched each listed screen at least once.
 */
#include "tests/soak/touch/Fingers.h"
#include "tests/soak/touch/Mishaps.h"

#include <iostream>

namespace tessary::test {
namespace {

constexpr int TOUCHES_PER_CHECK = 500;
// A run goes on beyond its count until it has touched every screen, but no further than this.
constexpr int MOST_TOUCHES_TO_FIND_ALL = 20'000;

// These strings are looked up through touchesOn(). One that matches nothing keeps the run going to
// the upper limit and then fails it.
constexpr std::array SCREENS{
    "Control",      "NumberPad",        "LibraryMenu",           "AmpMenu",   "FxMenu",   "PlayBackMenu",
    "SettingsMenu", "PatchEditor",      "AmpConnectionView",     "TunerView", "HelpView", "Pager",
    "ConflictView", "RegistrationForm", "LoginRegistrationView", "Alert"};

struct Handset {
    // Goes into the name of the test as well as the picture's, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    HostKind host;
    QSize size;
};

using RandomTouches = testing::TestWithParam<Handset>;

TEST_P(RandomTouches, LeaveTheAppWorking) {
    SCOPED_TRACE(testing::Message() << "SOAK_SEED=" << soakSeed());
    Dice dice;
    SoakedApp it(GetParam().host, GetParam().size);
    Fingers fingers(it, dice);
    Mishaps mishaps(it, dice);
    const auto isTouched = [&](const char* screen) { return fingers.touchesOn(screen) > 0; };
    // With every screen touched, the run ends at soakRounds(500). With one still missing it goes
    // on to 20,000, unless soakRounds() asks for more.
    const auto goesOn = [&] {
        return fingers.touchCount() < soakRounds(500) ||
               (fingers.touchCount() < MOST_TOUCHES_TO_FIND_ALL && !std::ranges::all_of(SCREENS, isTouched));
    };

    mishaps.causeConflict();
    while (goesOn() && !HasFailure()) {
        // Counted from the touches made so far: if a gesture carries the count from 499 to 502,
        // the next check falls due at 1002.
        const int nextCheck = fingers.touchCount() + TOUCHES_PER_CHECK;
        // An uncaught error ends the batch early, so the check below runs close to the touch that
        // led to it.
        while (fingers.touchCount() < nextCheck && it.uncaughtErrors.empty() && !HasFailure()) {
            mishaps.strike();
            fingers.makeGesture();
            it.clock.advance(dice.upTo(dice.oneIn(8) ? 1s : 50ms));
            if (dice.oneIn(150))
                it.drawFrame();
        }
        fingers.liftAll();
        mishaps.endStall();
        it.expectStillWorks();
    }

    std::cout << "count: touches " << fingers.touchCount() << '\n';
    if (HasFailure()) {
        const QString picture = QString("soak-%1-%2.png").arg(GetParam().name).arg(soakSeed());
        // Saved before FAIL(), which returns from the test and so leaves out the counts below.
        it.app->window().grabStage().save(picture);
        FAIL() << "The screen is in " << picture.toStdString();
    }
    for (const char* screen : SCREENS) {
        std::cout << "count: touches on " << screen << ' ' << fingers.touchesOn(screen) << '\n';
        EXPECT_TRUE(isTouched(screen)) << screen;
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomTouches,
                         testing::Values(Handset{"android", HostKind::Android, {1080, 1920}},
                                         Handset{"ios", HostKind::IOS, {640, 960}},
                                         Handset{"windows", HostKind::Windows, {640, 1136}}),
                         [](const auto& device) { return device.param.name; });

} // namespace
} // namespace tessary::test
