/*
 * Follows the main uses of the app from start to finish: connecting, choosing presets, turning
 * dials, saving, losing the amp and finding it again. Touches go in through the screen and MIDI
 * messages through the simulated amp; the tests then compare the texts on the screen with what the
 * amp received or holds. Most run on both phone systems, and a few on one host where timing or the
 * platform matters. Many start values are set on the amp before the app starts, because the app
 * reads them when it connects.
 */
#include "hub/Hub.h"
#include "tests/support/AppTest.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/Hex.h"

namespace tessary::test {
namespace {

using testing::IsSupersetOf;

class OnAPhone : public AppTest, public testing::WithParamInterface<HostKind> {
protected:
    OnAPhone() : AppTest(GetParam()) {}

    // A positive distance moves the finger to the right and goes back one preset, a negative one
    // goes forward. The second afterwards lets the bar come to rest before the next swipe.
    void swipeTopBar(double distance) {
        screen.drag({280, 110}, {280 + distance, 110}, 100ms);
        clock.advance(1s);
    }
};

INSTANTIATE_TEST_SUITE_P(Both, OnAPhone, testing::Values(HostKind::Android, HostKind::IOS),
                         [](const auto& test) { return test.param == HostKind::IOS ? "iOS" : "Android"; });

TEST_P(OnAPhone, TheAppConnectsByItselfAndReadsEveryNameWhileTheIndicatorBlinks) {
    start();
    int blinks = 0;
    for (bool lit = false; Clock::now() < TimePoint(12s); clock.advance(100ms))
        blinks += std::exchange(lit, screen.shows("@ampSync")) && !lit;

    EXPECT_THAT(screen.texts(), IsSupersetOf({"PRESET", "00", "Amber Chime"}));
    EXPECT_TRUE(screen.shows("@slave"));
    EXPECT_GE(blinks, 15);
    EXPECT_FALSE(screen.shows("@ampSync"));
    for (int slot = 0; slot < 100; ++slot)
        EXPECT_EQ(hub().zarnPatches()[slot]->name().trimmed().toStdString(), amp.slot(slot).name());
}

TEST_P(OnAPhone, TheIndicatorBlinksAboveAnOpenPanel) {
    start();
    screen.openPanel("PLAYBACK");
    // Gives up at 12 s on the clock, so a blink that never comes ends in a failed check and not in
    // an endless loop.
    const auto blinkTo = [this](bool lit) {
        while (screen.shows("@ampSync") != lit && Clock::now() < TimePoint(12s))
            clock.advance(50ms);
    };
    blinkTo(true);
    // Its picture is open in the middle.
    const QPointF indicator = screen.boundsOf("@ampSync").topLeft() + QPointF(4, 28);
    // The same pixel is read lit and dark. It can differ only if the indicator is drawn over the
    // panel and not hidden behind it.
    const Colour lit = screen.colourAt(indicator);
    blinkTo(false);
    ASSERT_FALSE(screen.shows("@ampSync"));
    EXPECT_NE(screen.colourAt(indicator), lit);
}

TEST_P(OnAPhone, TheTopBarScrollsThroughBothListsAndTheAmpFollows) {
    startAndConnect();

    // Going back from slot 00 wraps round to 99, which is 0x63 in the program change.
    swipeTopBar(200);
    EXPECT_THAT(screen.texts(), IsSupersetOf({"99", "Woolly Swell"}));
    EXPECT_EQ(amp.received().front(), hex("C0 63"));

    screen.tap("@slave");
    swipeTopBar(-200);
    swipeTopBar(-200);
    EXPECT_THAT(screen.texts(),
                IsSupersetOf({"LIBRARY", "01", "Sunday Porch", "Porch Light", "Kindling 15"}));
    EXPECT_TRUE(screen.shows("@master"));
    EXPECT_EQ(amp.activePreset().name(), "Sunday Porch");
}

TEST_P(OnAPhone, ADraggedDialChangesTheAmpAndBringsUpSave) {
    startAndConnect();
    // The label stands under its dial, so 100 pixels above the label is a point on the dial.
    const QPointF gain = screen.middleOf("Gain") - QPointF(0, 100);

    screen.press(gain);
    clock.advance(300ms);
    screen.move(gain - QPointF(0, 320));
    screen.release();

    // A single move makes a single control change: 0x46 is control 70, the gain, and 0x7F is 127,
    // the top of its range, shown as 10.0.
    EXPECT_THAT(amp.received(), ElementsAre(hex("B0 46 7F")));
    EXPECT_THAT(screen.texts(), IsSupersetOf({"10.0", "SAVE"}));
}

TEST_P(OnAPhone, OnceTheNumberPadIsUpTheFingerMovesNothingAndCancelLeavesAllAsItWas) {
    startAndConnect();
    const QPointF gain = screen.middleOf("Gain") - QPointF(0, 100);
    // Leaves the finger down, with the pad up.
    const auto holdForThePad = [&](int nudges) {
        screen.press(gain);
        clock.advance(300ms);
        for (int step = 1; step <= nudges; ++step)
            screen.move(gain - QPointF(0, step));
        clock.advance(3s);
        EXPECT_TRUE(screen.shows("CANCEL"));
    };

    // Both moves come after the pad is up and must send nothing. Cancel has nothing to take back
    // either, so the amp still hears nothing.
    holdForThePad(0);
    screen.move(gain - QPointF(0, 150));
    screen.move(gain - QPointF(0, 200));
    screen.release();
    EXPECT_THAT(amp.received(), IsEmpty());
    screen.tap("CANCEL");
    EXPECT_THAT(amp.received(), IsEmpty());

    // The amp heard this nudge before the pad came up.
    holdForThePad(4);
    screen.release();
    screen.tap("CANCEL");
    // The nudge raised the gain from 0x5A to 0x5B, and Cancel sends 0x5A to undo it. 0x5A is 90,
    // and 90 / 127 x 10 gives the 7.1 on the dial.
    EXPECT_THAT(amp.received(), ElementsAre(hex("B0 46 5B"), hex("B0 46 5A")));
    EXPECT_TRUE(screen.shows("7.1"));
    EXPECT_FALSE(screen.shows("SAVE"));
    amp.clearReceived();

    holdForThePad(0);
    screen.move(gain - QPointF(0, 150));
    screen.release();
    // The keys 2 and 5 are read as 2.5. Of 127 steps that is 31.75, rounded to 32, or 0x20. The
    // move made under the pad leaves no message of its own.
    screen.play("tap 2\ntap 5\ntap OK");
    EXPECT_THAT(amp.received(), ElementsAre(hex("B0 46 20")));
    EXPECT_THAT(screen.texts(), IsSupersetOf({"2.5", "SAVE"}));
}

TEST_P(OnAPhone, AKnobTurnedOnTheAmpOffersSaveUntilItIsTurnedBack) {
    amp.slot(0).setControl(70, 64);
    startAndConnect();

    amp.send(hex("B0 46 00"));
    // 0.0 is where the knob stands now and 5.0 is the stored 64. The app must not echo the change
    // back to the amp.
    EXPECT_THAT(screen.texts(), IsSupersetOf({"0.0", "5.0", "SAVE"}));
    EXPECT_THAT(amp.received(), IsEmpty());

    amp.send(hex("B0 46 40"));
    EXPECT_FALSE(screen.shows("SAVE"));
}

// The amp answers each of the three requests for the slot, 0.9 s after each.
TEST_F(ConnectedApp, ADialTurnedAfterASlowAmpsFirstAnswerOutlivesItsLaterAnswers) {
    amp.faults.replyDelay = 900ms;
    amp.send(hex("C0 1E"));
    // Just past the first answer at 900 ms, and well before the later ones.
    clock.advance(950ms);
    ASSERT_THAT(screen.texts(), IsSupersetOf({"30", "Amber Growl", "8.1"}));

    const QPointF gain = screen.middleOf("Gain") - QPointF(0, 100);
    // The second answer comes while the finger is down.
    screen.drag(gain, gain - QPointF(0, 320), 400ms);
    clock.advance(2s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({"10.0", "SAVE"}));

    const SimulatedPreset::Data& stored = amp.slot(30).data();
    // Sends the stored preset of slot 30 (0x1E) once more as a system exclusive message. It holds
    // the old gain, which must not replace the one set by the finger.
    amp.send(hex("F0 00 21 15 01 02 00 72 03 1E " +
                 QByteArray(reinterpret_cast<const char*>(stored.data()), std::ssize(stored)).toHex() +
                 " F7"));
    EXPECT_THAT(screen.texts(), IsSupersetOf({"10.0", "SAVE"}));
    EXPECT_EQ(amp.activePreset().control(70), 127);
}

// Back from the background the app asks the amp what it plays, and the answer comes 1.3 s late. Meanwhile the
// guitarist turns the gain up: the answer holds the bass that was turned down on the amp, but not the gain.
TEST_F(ConnectedApp, ADialTurnedWhileTheAmpIsSlowToSayWhatItPlaysStaysTurned) {
    runtime.deactivate();
    amp.send(hex("B0 47 00"));
    // Set before activate(), so that the question asked on coming back is already answered late.
    amp.faults.replyDelay = 1300ms;
    runtime.activate();
    clock.advance(100ms);

    const QPointF gain = screen.middleOf("Gain") - QPointF(0, 100);
    screen.drag(gain, gain - QPointF(0, 320), 400ms);
    clock.advance(3s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({"10.0", "0.0", "SAVE"}));
    EXPECT_EQ(amp.activePreset().control(70), 127);
    EXPECT_EQ(amp.activePreset().control(71), 0);
}

// The amp has more values than a dial shows: 0x27 and 0x28 both show 3.1, 0x3F and 0x40 both show 5.0.
TEST_P(OnAPhone, APresetStoredBackOnTheAmpKeepsEveryValueThatWasNotChangedInTheApp) {
    constexpr int TREBLE = 73;
    constexpr int MIDDLE = 72;
    constexpr int PEDAL_P3 = 79;
    SimulatedPreset& stored = amp.slot(0);
    // Going through the displayed number would change these values. 0x28 is 40 and shows 3.1, but
    // 3.1 x 12.7 rounds to 39, or 0x27. 0x3F is 63 and shows 5.0, but 5.0 x 12.7 is 63.5 and
    // rounds to 64, or 0x40.
    for (const auto& [number, value] : {std::pair{TREBLE, 0x28}, {MIDDLE, 0x3F}, {PEDAL_P3, 0x0C}})
        stored.setControl(number, value);
    amp.activePreset() = stored;
    startAndConnect();
    // A copy, while stored is a reference to the amp's own slot and so shows what the app writes
    // there. Only the gain may differ from the start.
    SimulatedPreset expected = stored;
    expected.setControl(70, 0x7F);

    const QPointF gain = screen.middleOf("Gain") - QPointF(0, 100);
    screen.drag(gain, gain - QPointF(0, 320), 400ms);
    // SAVE is tapped twice: the first tap brings up the next step, which needs a moment to appear,
    // and the second stores the preset.
    screen.tap("SAVE");
    clock.advance(500ms);
    screen.tap("SAVE");
    clock.advance(1s);

    EXPECT_EQ(stored.control(TREBLE), 0x28);
    EXPECT_EQ(stored.control(MIDDLE), 0x3F);
    EXPECT_EQ(stored.control(PEDAL_P3), 0x0C);
    EXPECT_EQ(stored.data(), expected.data());
    EXPECT_EQ(amp.activePreset().data(), expected.data());
    EXPECT_THAT(screen.texts(), IsSupersetOf({"10.0", "3.1", "5.0"}));
    EXPECT_FALSE(screen.shows("SAVE"));
}

TEST_P(OnAPhone, AnEffectKnobTurnedOnTheAmpAndBackLeavesNothingToSaveWhicheverPanelIsOpened) {
    constexpr int DECAY = 110;
    amp.slot(0).setControl(DECAY, 0x15);
    amp.activePreset() = amp.slot(0);
    startAndConnect();

    amp.send(hex("B0 6E 2A"));
    EXPECT_TRUE(screen.shows("SAVE"));
    // The knob isn't back at its stored value, only at one that looks the same: 21 and 22 of 127
    // both round to 1.7. Whether there is something to save is judged by what the user sees.
    amp.send(hex("B0 6E 16"));
    EXPECT_FALSE(screen.shows("SAVE")) << "0x15 and 0x16 both show 1.7";

    screen.openPanel("FX");
    screen.tap("REVERB");
    clock.advance(500ms);
    EXPECT_TRUE(screen.shows("1.7"));
    screen.closePanel();
    screen.openPanel("AMP");
    EXPECT_FALSE(screen.shows("SAVE"));
    EXPECT_THAT(amp.received(), IsEmpty());
}

TEST_P(OnAPhone, APresetButtonOnTheAmpChangesTheScreen) {
    startAndConnect();

    amp.send(hex("C0 2A"));
    clock.advance(1s);

    EXPECT_THAT(screen.texts(), IsSupersetOf({"42", "Cinder Rumble"}));
    EXPECT_FALSE(screen.shows("SAVE"));
}

TEST_P(OnAPhone, SwitchingTheAmpOffReturnsToTheLibraryAndOnConnectsAgain) {
    startAndConnect();

    amp.switchOff();
    clock.advance(1s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({"LIBRARY", "First Light"}));
    EXPECT_FALSE(screen.shows("@slave") || screen.shows("@master"));
    // This is where the mode button stands when an amp is connected. Without one, a tap here must
    // not leave the library.
    screen.tap(QPointF(40, 1090));
    EXPECT_TRUE(screen.shows("LIBRARY"));

    amp.switchOn();
    clock.advance(7s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({"PRESET", "Amber Chime"}));
}

TEST_P(OnAPhone, WithTwoUnknownAmpsTheUserPicksOneAndCanLeaveItAgain) {
    // With two amps in reach and neither known, the app doesn't choose by itself but shows the
    // list.
    SimulatedAmp& other = rig.room().addAmp({.name = "ZARN Loft 20"});
    start();
    clock.advance(2s);
    ASSERT_THAT(screen.texts(), IsSupersetOf({"Not Connected", "ZARN Stage 50", "ZARN Loft 20"}));
    EXPECT_FALSE(screen.shows("Disconnect"));

    screen.tap("ZARN Loft 20");
    EXPECT_TRUE(screen.shows("Connected to ZARN Loft 20"));
    EXPECT_TRUE(other.isConnected());

    // Auto-Connect goes off first, or the app could take the amp back after Disconnect. The 12 s
    // give it time to try.
    screen.tap("Auto-Connect");
    screen.tap("Disconnect");
    clock.advance(12s);
    EXPECT_FALSE(other.isConnected());
    EXPECT_FALSE(screen.shows("Disconnect"));
}

TEST_P(OnAPhone, AnAmpThatThePhoneDoesNotPlayThroughIsRefused) {
    amp.identity.usedForAudio = false;
    // The second amp keeps the app from connecting on its own, so that the refusal answers the
    // user's choice.
    rig.room().addAmp({.name = "ZARN Loft 20"});
    start();

    screen.tap("ZARN Stage 50");

    EXPECT_TRUE(screen.shows("CONNECTION REJECTED"));
    EXPECT_FALSE(screen.shows("Connecting..."));
}

TEST_P(OnAPhone, WithoutAutoConnectTheConnectButtonLeadsToTheAmp) {
    startAndConnect();
    hub().setAutoConnect(false);
    restart();
    clock.advance(2s);

    screen.tap("X");
    clock.advance(1s);
    EXPECT_FALSE(screen.shows("CONNECT"));

    // X puts the button away only for this run; after a restart it is offered again.
    restart();
    clock.advance(2s);
    screen.tap("CONNECT");
    screen.tap("ZARN Stage 50");
    screen.tap("@fx_close");
    clock.advance(1s);
    EXPECT_TRUE(screen.shows("PRESET"));
    EXPECT_FALSE(screen.shows("Amps Detected:") || screen.shows("CONNECT"));
}

// Back within five seconds, Android doesn't look for the amp again.
TEST_F(ConnectedApp, TheModeButtonShowsTheNewModeWhenTheAmpHasGoneUnnoticed) {
    // Leaves the app in library mode, so the first tap in the loop must lead to @slave and the
    // second back to @master.
    screen.tap("@slave");
    screen.play("background");
    amp.switchOff();
    clock.advance(1s);
    screen.play("foreground");
    for (const char* mode : {"@slave", "@master"}) {
        screen.tap(QPointF(40, 1090));
        EXPECT_TRUE(screen.shows(mode)) << mode;
    }
}

TEST_F(AppTest, AnAutoConnectChoiceHoldsAndIsStoredWhenItsSettingWasMissing) {
    start();
    // The first start has created the table. With the row gone, an update alone would change
    // nothing, so storing the choice has to add the row again.
    sql("DELETE FROM setting WHERE id = 3");
    restart();
    clock.advance(2s);
    screen.openPanel("MENU");
    screen.tap("Connected to ZARN Stage 50 via BTLE");
    screen.tap("Auto-Connect");
    screen.tap("Disconnect");
    clock.advance(12s);
    EXPECT_FALSE(amp.isConnected());
    EXPECT_THAT(sql("SELECT name, type, booleanValue FROM setting WHERE id = 3"),
                ElementsAre("autoConnect|Boolean|0"));
}

TEST_F(AppTest, ASlotThatIsNotReadYetShowsNoDialsUntilTheAmpAnswers) {
    amp.identity.firmware = {1, 2};
    startAndConnect();
    // Silent before the program change, so the app learns the slot's number but can't read its
    // contents.
    amp.faults.silent = true;
    amp.send(hex("C0 2A"));
    EXPECT_TRUE(screen.shows("Tap to Sync"));
    EXPECT_FALSE(screen.shows("Gain"));

    amp.faults.silent = false;
    // Nobody taps to sync: the app asks again by itself and fills in the dials.
    clock.advance(1s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({"Cinder Rumble", "Gain"}));
}

class OnADesktop : public AppTest {
protected:
    OnADesktop() : AppTest(HostKind::Windows) {}
};

TEST_F(OnADesktop, TheLibraryWorksAndNoAmpIsFound) {
    start();
    screen.drag({400, 110}, {100, 110});
    // Long enough for a phone to have found and connected the amp.
    clock.advance(20s);

    EXPECT_THAT(screen.texts(), IsSupersetOf({"LIBRARY", "Sunday Porch"}));
    EXPECT_THAT(screen.texts(), IsSupersetOf({"Gain", "Bass", "Middle", "Treble", "Volume", "Gate"}));
    EXPECT_FALSE(amp.isConnected());
    EXPECT_FALSE(phone.fullScreenMode());
}

} // namespace
} // namespace tessary::test
