/*
 * Checks the tuner: how a reading finds its string and moves that string's indicator, how a string
 * is locked, the list of tunings, and how app and amp open and close the tuner together. Readings
 * come either straight from hub events, with the amp off so that nothing interferes, or from the
 * simulated amp, which plays on a fixed schedule after tuner mode starts. The results are read as
 * pixel colours beside and above the strings' labels.
 */
#include "core/events/TuningEvent.h"
#include "hub/Hub.h"
#include "tests/support/AppTest.h"
#include "tests/support/Hex.h"

#include <QRegularExpression>

#include <cmath>

namespace tessary::test {
namespace {

constexpr Colour GREEN = 0x3AAA35;
constexpr Colour SHARP = 0xE94E1B;
constexpr Colour FLAT = 0xBE1622;
constexpr Colour NOTHING = 0x06171B;
constexpr QPointF PICKER{350, 254};

class Tuner : public AppTest {
protected:
    void openFromMenu() {
        screen.openPanel("MENU");
        screen.tap("TUNER");
    }

    // No amp is there to play anything else.
    void openAlone() {
        amp.switchOff();
        start();
        openFromMenu();
    }

    // The note is a MIDI number, so 40 is E2. The offset counts fine steps, with 2 as exactly in
    // tune; the wait lets the indicator arrive.
    void hear(int note, int offset) {
        hub().dispatchEvent(TuningEvent::EVENT_TUNING_DATA_RECEIVED, {note, offset});
        clock.advance(500ms);
    }

    // Beside the string and clear of the in-tune line; `height` runs from -1 at its bottom to 1 at its top.
    Colour indicator(const QString& string, double height) {
        const QRectF label = screen.boundsOf(string);
        // Height -1 gives 20 above the label, 1 gives y = 351 and 0 the middle between them. The
        // sample lies 5 below that point.
        const double y = std::lerp(label.top() - 20, 351, (height + 1) / 2);
        return screen.colourAt({label.center().x() + 15, y + 5});
    }

    Colour line(const QString& string) { return screen.colourAt({screen.middleOf(string).x(), 400}); }
    // The octave is optional because the last tuning has a plain "B".
    QString strings() { return screen.texts().filter(QRegularExpression("^[A-G]#?[2-4]?$")).join(' '); }

    void pickNextTuning() {
        screen.tap(PICKER);
        clock.advance(100ms);
        // The first tap opens the list, and the entry 94 below the picker is the next tuning.
        screen.tap(PICKER + QPointF(0, 94));
        clock.advance(5s);
    }
};

TEST_F(Tuner, AFingerLeftOnItsRowWhileAnotherClosesTheMenuOpensNothing) {
    startAndConnect();
    screen.openPanel("MENU");
    const QPointF row = screen.middleOf("TUNER");
    app->window().stage().processTouch(1, TouchPhase::Began, row);
    screen.closePanel();
    app->window().stage().processTouch(1, TouchPhase::Ended, row);
    clock.settle();
    // The row's touch began before the panel closed, so its release must not count as a tap.
    EXPECT_FALSE(amp.isTuning());
}

TEST_F(Tuner, AReadingShowsOnTheNearestStringAtItsDeviation) {
    struct Case {
        int note;
        int offset;
        const char* string;
        double height;
        Colour colour;
    };
    openAlone();
    // A semitone is five fine steps. Note 43 is two semitones below A2 (45) but three above E2
    // (40), so it shows on A2 at -10. Full height is 12 steps towards a neighbouring string and 25
    // on the outer sides of E2 and E4. Note 33 is 35 steps below E2 and stops at -1.
    for (const Case& reading : {Case{40, 2, "E2", 0, GREEN}, Case{40, 4, "E2", 2 / 12.0, SHARP},
                                Case{40, 0, "E2", -2 / 25.0, FLAT}, Case{33, 2, "E2", -1, FLAT},
                                Case{43, 2, "A2", -10 / 12.0, FLAT}, Case{66, 2, "E4", 10 / 25.0, SHARP}}) {
        SCOPED_TRACE(testing::Message() << reading.note << " " << reading.offset);
        hear(reading.note, reading.offset);
        EXPECT_EQ(indicator(reading.string, reading.height), reading.colour);
        EXPECT_EQ(line(reading.string), reading.colour);
    }
    // E2 keeps its last reading, from note 33, while other strings take theirs. D3 never had one,
    // so its line is still white.
    EXPECT_EQ(indicator("E2", -1), FLAT);
    EXPECT_EQ(line("D3"), WHITE);
}

TEST_F(Tuner, ALockedStringTakesEveryReadingUntilItIsTappedAgain) {
    openAlone();
    hear(64, 2);
    screen.tap("D3");
    // Tapping a second string moves the lock, so D3 is dimmed again like the other strings.
    screen.tap("A2");
    hear(40, 2);
    // Note 40 is 25 steps below A2, beyond the end of the scale, although it is exactly E2.
    EXPECT_EQ(indicator("A2", -1), FLAT);
    EXPECT_EQ(indicator("E4", 0), NOTHING);
    EXPECT_EQ(line("E2"), 0x333333);
    EXPECT_EQ(line("D3"), 0x333333);

    pickNextTuning();
    // The lock belongs to the string's place, not to its note: A2 becomes G2 in the next tuning
    // and stays locked, with its old reading cleared.
    EXPECT_EQ(indicator("G2", -1), NOTHING);
    hear(62, 2);
    EXPECT_EQ(indicator("G2", 1), SHARP);

    screen.tap("G2");
    hear(62, 2);
    EXPECT_EQ(indicator("G2", 1), NOTHING);
    // Unlocked, note 62 goes to the string it fits, D4.
    EXPECT_EQ(indicator("D4", 0), GREEN);
    EXPECT_EQ(line("D3"), WHITE);
}

TEST_F(Tuner, ThePickerGoesThroughTheNineTunings) {
    openAlone();
    for (const char* expected : {"E2 A2 D3 G3 B3 E4", "D2 G2 D3 G3 B3 D4", "D2 A2 D3 G3 B3 E4",
                                 "D2 A2 D3 G3 B3 D4", "C#2 F#2 B2 E3 G#3 C#4", "D2 G2 C3 F3 A3 D4",
                                 "D#2 G#2 C#3 F#3 A#3 D#4", "C2 G2 C3 F3 A3 D4", "B F#2 B2 E3 G#3 C#4"}) {
        EXPECT_EQ(strings(), expected);
        pickNextTuning();
    }
    // The pick after the ninth tuning leads back to the first.
    EXPECT_TRUE(screen.shows("Standard Tuning"));
}

TEST_F(Tuner, FromTheMenuItShowsTheAmpsReadingsAndLeavesTunerModeOnce) {
    startAndConnect();
    openFromMenu();
    clock.advance(3800ms);
    EXPECT_EQ(indicator("E2", 0), GREEN);
    EXPECT_EQ(indicator("A2", 0), GREEN);

    // The amp reports the mode that the app has just switched on; this must not open a second
    // tuner.
    amp.send(hex("B0 34 01"));
    EXPECT_EQ(screen.texts().count("E2"), 1);

    screen.closePanel();
    screen.tap("MENU");
    clock.advance(1s);
    // One message switches tuner mode on and one switches it off. Opening the menu again must not
    // bring the tuner back.
    EXPECT_THAT(amp.received(), ElementsAre(hex("B0 34 01"), hex("B0 34 00")));
}

// The amp's guitarist brings D3 down from 3 fine steps sharp, one step every half second from 4600 ms on.
TEST_F(Tuner, TheIndicatorFollowsTheStringWhileItsPegIsTurned) {
    startAndConnect();
    openFromMenu();
    const TimePoint opened = Clock::now();
    for (const auto& [time, height, colour] :
         {std::tuple{4950ms, 2 / 12.0, SHARP}, {5450ms, 1 / 12.0, SHARP}, {6200ms, 0.0, GREEN}}) {
        // Advances to a time counted from the opening, so the waits don't add up. The steps fall
        // at 4600, 5100 and 5600 ms, so the three looks find 2, 1 and 0 steps left.
        clock.advance(opened + time - Clock::now());
        EXPECT_EQ(indicator("D3", height), colour) << time.count();
        EXPECT_EQ(line("D3"), colour);
    }
}

TEST_F(Tuner, AFingerThatSlidesOffAStringLocksNothing) {
    openAlone();
    const QPointF string = screen.middleOf("D3");
    screen.press(string);
    screen.move(screen.middleOf("G3"));
    screen.release();
    hear(40, 2);
    EXPECT_EQ(indicator("E2", 0), GREEN);
    // With a string locked, D3 would either have taken the reading or been dimmed.
    EXPECT_EQ(line("D3"), WHITE);
}

TEST_F(Tuner, TheAmpOpensAndClosesItOverTheWholeScreen) {
    startAndConnect();
    // Two switch-on messages in a row must open one tuner.
    amp.send(hex("B0 34 01 B0 34 01"));
    clock.advance(1500ms);
    EXPECT_EQ(screen.texts().count("E2"), 1);
    EXPECT_EQ(indicator("E2", 0), GREEN);

    amp.send(hex("B0 34 00"));
    EXPECT_FALSE(screen.shows("E2"));
    // A close that comes from the amp isn't answered with another switch-off.
    EXPECT_THAT(amp.received(), ElementsAre(hex("B0 34 01")));

    // Its own close button takes an open picker along.
    amp.send(hex("B0 34 01"));
    clock.settle();
    screen.tap(PICKER);
    screen.tap("@fx_close");
    EXPECT_FALSE(screen.shows("Standard Tuning"));
    EXPECT_FALSE(amp.isTuning());
    // The tuner is already closed, so the amp's late confirmation must change nothing and cause no
    // further message.
    amp.send(hex("B0 34 00"));
    clock.advance(5s);
    EXPECT_THAT(amp.received(), ElementsAre(hex("B0 34 01"), hex("B0 34 01"), hex("B0 34 00")));

    amp.send(hex("B0 34 01"));
    EXPECT_TRUE(screen.shows("Standard Tuning"));
}

TEST_F(Tuner, OpenedByTheAmpItStaysAboveAPanelThatWasBeingDraggedOut) {
    startAndConnect();
    const QPointF tab = screen.middleOf("FX");
    screen.press(tab);
    screen.move(tab - QPointF(200, 0));
    amp.send(hex("B0 34 01"));
    screen.release();
    clock.advance(1500ms);
    screen.tap("@fx_close");
    // The tap has to reach the tuner's own close button: only that takes the amp out of tuner
    // mode.
    EXPECT_FALSE(amp.isTuning());
}

class TunerOnALargeScreen : public AppTest {
protected:
    TunerOnALargeScreen() : AppTest(HostKind::Android, {1080, 1920}) {}
};

// The theme's scale is 1.6875 here, which rounds the indicator's ends right through.
TEST_F(TunerOnALargeScreen, TheIndicatorsCornersGrowWithTheScreen) {
    amp.switchOff();
    start();
    screen.openPanel("MENU");
    screen.tap("TUNER");
    hub().dispatchEvent(TuningEvent::EVENT_TUNING_DATA_RECEIVED, {40, 2});
    clock.advance(500ms);
    // The indicator lies from 209 to 310 and from 1161 to 1191.
    EXPECT_EQ(screen.colourAt({289, 1165}), GREEN);
    // Three pixels in from both edges is still outside a corner of radius 15. With the unscaled
    // radius of about 9 the point would be green.
    EXPECT_EQ(screen.colourAt({212, 1164}), NOTHING);
}

} // namespace
} // namespace tessary::test
