/*
 * Drives the amp and FX panels with simulated touches and checks two results: the MIDI messages
 * that reach a simulated amp, and the texts and bar colours on the screen. Parameterised cases run
 * once on the amp's own presets and once on the library's, from the same starting sound. The amp
 * gathers messages until they are cleared, so the expected lists follow the order of the gestures.
 * Fades, spinners and long presses need the clock advanced between steps, and a shortened wait can
 * change what the next touch hits.
 */
#include "hub/Hub.h"
#include "tests/support/AppTest.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/Hex.h"

namespace tessary::test {
namespace {

using testing::IsSupersetOf;
using Message = SimulatedAmp::Message;

// The amp's first slot sounds like the library's first preset, so that the panels show the same in both
// modes.
class DevicePanels : public AppTest {
protected:
    // Has to run before the first gesture, and after any change a test makes to the stored
    // library. When it returns, the app is connected in the given mode and the list of received
    // messages is empty.
    void startIn(PatchMode mode) {
        const Bytes controls =
            hex("52 00 73 03 75 03 76 40 77 40  4B 01 4C 04 4D 2C 4E 40 4F 46 50 4C "
                "55 01 56 00 5A 08 57 26 59 26 66 00  67 00 68 02 1F 02 3F 2C 69 1C 6A 17 6B 19 "
                "6C 01 6D 02 6E 16 6F 4C 70 19 71 5F");
        // The bytes are pairs of control number and value: 52 00 sets control 52 to 0. An odd
        // number of bytes would make the last pass read beyond the end.
        for (std::size_t i = 0; i < controls.size(); i += 2)
            amp.slot(0).setControl(controls[i], controls[i + 1]);
        // The preset being played is separate from the slot it came from, so both need the same
        // values for the preset to start out unedited.
        amp.activePreset() = amp.slot(0);
        startAndConnect();
        if (mode == PatchMode::TESSARY)
            screen.tap("@slave");
        clock.advance(1s);
        // Drops the traffic of connecting and of the mode switch, so that tests can compare the
        // complete list of messages with their own gestures.
        amp.clearReceived();
    }

    void tapAndWait(const QString& what) {
        screen.tap(what);
        clock.advance(500ms);
    }

    // The first tap opens the selector on the model in use. The second can only hit a model that
    // the open selector shows, hence a neighbour.
    void pick(const QString& shown, const QString& neighbour) {
        screen.tap(shown);
        clock.advance(300ms);
        tapAndWait(neighbour);
    }

    // Power buttons share one column at x = 550, so the caption is needed only for the height.
    void tapPowerOf(const QString& caption) { screen.tap(QPointF(550, screen.middleOf(caption).y())); }

    // Leaves the finger down.
    void holdDial(const QString& name, Duration time, double raisedBy = 0) {
        // The dial is touched 100 above the middle of its name. After 3 s of holding still the
        // keypad is up, while 300 ms followed by a move turns the dial.
        const QPointF dial = screen.middleOf(name) - QPointF(0, 100);
        screen.press(dial);
        clock.advance(time);
        screen.move(dial - QPointF(0, raisedBy));
    }

    // A rise of 300 takes the dials used here to the end of their range, and -300 takes Depth to
    // 0, so the expected values don't depend on where the dial stood.
    void turn(const QString& name, double raisedBy) {
        holdDial(name, 300ms, raisedBy);
        screen.release();
    }

    // Of the bar that holds the caption, once it has faded
    Colour colourOf(const QString& caption) {
        clock.advance(300ms);
        // Five to the left of the caption is still on the bar but clear of the letters, whose
        // colour would spoil the sample.
        return screen.colourAt(screen.boundsOf(caption).topLeft() - QPointF(5, 0));
    }

    // The main screen's texts lie under the panel, and are drawn first.
    QStringList panelTexts(const QString& tab) const {
        // Searching from the end finds the panel's own tab. If the tab is missing, lastIndexOf
        // gives -1 and the complete list comes back, main screen included.
        const QStringList texts = screen.texts();
        return texts.mid(texts.lastIndexOf(tab) + 1);
    }
};

class DevicePanelsInEitherMode : public DevicePanels, public testing::WithParamInterface<PatchMode> {
protected:
    // The base class is set up first, as startIn already uses the amp, the screen and the clock.
    void SetUp() override {
        DevicePanels::SetUp();
        startIn(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(Both, DevicePanelsInEitherMode, testing::Values(PatchMode::ZARN, PatchMode::TESSARY),
                         [](const auto& test) { return test.param == PatchMode::ZARN ? "Amp" : "Library"; });

TEST_P(DevicePanelsInEitherMode, EachPowerButtonSwitchesItsDevice) {
    screen.openPanel("AMP");
    // 3C3527 is the bar of a switched-on device in the amp panel. FX bars use 380A0B instead, and
    // 1D1D1B means off in both panels.
    EXPECT_EQ(colourOf("CABINET"), 0x3C3527);
    for (const char* caption : {"PRE-AMP", "POWER-AMP", "CABINET"}) {
        tapPowerOf(caption);
        EXPECT_EQ(colourOf(caption), 0x1D1D1B) << caption;
    }
    EXPECT_TRUE(screen.shows("SAVE"));
    screen.closePanel();

    screen.openPanel("FX");
    for (const char* caption : {"PEDAL", "MODULATION", "DELAY", "REVERB"})
        tapPowerOf(caption);
    // Delay is the one effect that startIn leaves off (67 00), so the same round of taps that
    // turns the others off turns it on.
    EXPECT_EQ(colourOf("DELAY"), 0x380A0B);
    tapAndWait("DELAY");
    // Inside the edit view the same caption and column reach the power button. With delay off
    // again no effect is on, so no lit button may remain on the rows.
    tapPowerOf("DELAY");
    tapAndWait("@fx_close");
    EXPECT_FALSE(screen.shows("@power_on"));

    // The order is that of the taps, with delay (67) appearing twice: on from its row, then off
    // from its edit view.
    EXPECT_THAT(amp.receivedWithFlags(), ElementsAre(Message{hex("B0 51 00")}, Message{hex("B0 72 00")},
                                                     Message{hex("B0 74 00"), true}, Message{hex("B0 4B 00")},
                                                     Message{hex("B0 55 00")}, Message{hex("B0 67 01")},
                                                     Message{hex("B0 6C 00")}, Message{hex("B0 67 00")}));
}

TEST_P(DevicePanelsInEitherMode, TheAmpPanelPicksModelsAndSetsThePowerAmp) {
    screen.openPanel("AMP");
    pick("Glass Harbour", "Porch Light");
    turn("Presence", 300);
    pick("Smelter 100", "Boiler 50");
    pick("2x12 Belfry", "2x12 Strongbox");
    holdDial("Resonance", 3s);
    screen.release();
    // Types 2.5 on the keypad that the long press opened. On a scale of 0 to 10 this becomes 2.5 *
    // 127 / 10 = 31.75, sent as 32, or 20 in hex.
    screen.play("tap 2\ntap 5\ntap OK");

    EXPECT_THAT(amp.received(), ElementsAre(hex("B0 52 01"), hex("B0 76 7F"), hex("B0 73 02"),
                                            hex("B0 75 04"), hex("B0 77 20")));
    EXPECT_THAT(panelTexts("AMP"),
                IsSupersetOf({"Porch Light", "Boiler 50", "2x12 Strongbox", "10.0", "2.5"}));
}

TEST_P(DevicePanelsInEitherMode, EachEffectHasItsOwnModelsAndKeepsItsOnOffState) {
    struct Case {
        const char* from;
        const char* to;
        const char* newControl;
        const char* message;
    };
    // Each target model has a control that the test looks for by name once it is picked, which
    // shows that the dials were exchanged along with the model.
    const Case cases[] = {{"Even Keel Comp", "Duck Pond Wah", "Sweep", "B0 4C 05"},
                          {"Lagoon Chorus", "Runway Flanger", "Centre", "B0 56 01"},
                          {"Fog Echo", "Skipping Stone", "Taps", "B0 68 03"},
                          {"Pewter Plate", "Rusty Spring", "Drip", "B0 6D 01"}};
    screen.openPanel("FX");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.to);
        amp.clearReceived();
        // On the rows, a tap on the model name opens the edit view. The same name inside that view
        // is the selector that pick then opens.
        tapAndWait(each.from);
        pick(each.from, each.to);
        EXPECT_TRUE(screen.shows(each.newControl));
        tapAndWait("@fx_close");

        EXPECT_THAT(panelTexts("FX"), IsSupersetOf({QString(each.to), QString(each.newControl).toUpper()}));
        EXPECT_EQ(amp.received().at(0), hex(each.message));
        // On the amp's presets the model message goes out alone. In the library further messages
        // follow it, so only the first is compared in both modes.
        EXPECT_EQ(amp.received().size() == 1, GetParam() == PatchMode::ZARN);
    }
    // Picking a model must not switch a device: the pedal started on and the delay started off.
    EXPECT_EQ(colourOf("PEDAL"), 0x380A0B);
    EXPECT_EQ(colourOf("DELAY"), 0x1D1D1B);
}

TEST_P(DevicePanelsInEitherMode, EffectsAreSetByTapTempoDialAndSelector) {
    screen.openPanel("FX");
    tapAndWait("TIME");
    holdDial("Time", 3s);
    screen.release();
    // The expected tempo of 500 ms is 40 more than the wait, the remainder being taken up by the
    // tapping itself.
    screen.play("tap TAP\nwait 460\ntap TAP\ntap OK");
    EXPECT_TRUE(screen.shows("SAVE"));
    tapAndWait("@fx_close");

    tapAndWait("MODULATION");
    turn("Depth", -300);
    pick("ONE", "THREE");
    tapAndWait("@fx_close");

    // The time is split into seven-bit halves, the upper in 1F and the lower in 3F: 3 * 128 + 116
    // = 500. Selector positions count from 0, so THREE is sent as 2.
    EXPECT_THAT(amp.received(),
                ElementsAre(hex("B0 1F 03"), hex("B0 3F 74"), hex("B0 57 00"), hex("B0 66 02")));
    EXPECT_THAT(panelTexts("FX").join(' ').toStdString(),
                testing::HasSubstr("DEPTH 0 MIX 30 VOICES THREE DELAY Fog Echo TIME 500"));
}

TEST_P(DevicePanelsInEitherMode, WhatIsChangedOnTheAmpShowsInOpenAndClosedPanels) {
    // Sent while the panel is closed, so these two values must be there when it opens. The next
    // batch arrives with the panel open and also holds two FX values, 4D and 67, for the panel
    // opened later.
    amp.send(hex("B0 75 00 B0 77 7F"));
    screen.openPanel("AMP");
    amp.send(hex("B0 52 02 B0 76 20 B0 72 00 B0 4D 7F B0 67 01"));
    EXPECT_THAT(panelTexts("AMP"), IsSupersetOf({"1x8 Biscuit", "10.0", "Velvet Lounge", "2.5"}));
    // Presence lies on the power amp's bar, which 72 00 has just switched off.
    EXPECT_EQ(colourOf("Presence"), 0x1D1D1B);
    screen.closePanel();

    screen.openPanel("FX");
    EXPECT_EQ(colourOf("DELAY"), 0x380A0B);
    // 7 * 128 + 104 gives the 1000 ms expected below. The 10.0 comes from the 4D 7F sent before
    // this panel was opened.
    amp.send(hex("B0 1F 07 B0 3F 68 B0 66 01 B0 6C 00"));
    EXPECT_THAT(panelTexts("FX"), IsSupersetOf({"10.0", "1000", "TWO"}));
    EXPECT_EQ(colourOf("REVERB"), 0x1D1D1B);
    // Changes that come from the amp must not be sent back to it.
    EXPECT_THAT(amp.received(), IsEmpty());

    tapAndWait("MODULATION");
    amp.send(hex("B0 56 02 B0 66 03 B0 57 7F"));
    EXPECT_THAT(panelTexts("FX"), IsSupersetOf({"Eddy Phaser", "TWELVE", "100"}));
}

TEST_P(DevicePanelsInEitherMode, AnotherPresetOrALostAmpEndsWhateverIsUnderWay) {
    screen.openPanel("FX");
    tapAndWait("DELAY");
    // Runs the interruption with the finger still down, then moves and lifts it. Messages are
    // cleared in between because the interruption may cause traffic of its own; only what the
    // abandoned gesture sends counts. The 4 s wait outlasts the 3 s hold that brings up the
    // keypad.
    const auto expectNoTrace = [this](const std::function<void()>& interruption) {
        interruption();
        clock.advance(1s);
        amp.clearReceived();
        screen.move({300, 200});
        screen.release();
        clock.advance(4s);
        EXPECT_THAT(amp.received(), IsEmpty());
        EXPECT_FALSE(screen.shows("SAVE") || screen.shows("OK"));
    };

    holdDial("Time", 300ms, 50);
    expectNoTrace([this] { amp.send(hex("C0 01")); });
    screen.press({300, 320});
    screen.move({300, 400});
    expectNoTrace([this] { amp.send(hex("C0 02")); });
    holdDial("Time", 3s);
    expectNoTrace([this] { hub().togglePatchMode(); });
    holdDial("Time", 3s);
    // The toggle just before has changed the mode, so it is read from the hub and not from
    // GetParam(). Each mode then loses its own source of presets: the amp goes off, or the library
    // is read again.
    expectNoTrace(
        [this] { hub().patchMode() == PatchMode::ZARN ? amp.switchOff() : hub().getPatchesFromDb(); });
}

TEST_F(DevicePanels, InTheLibraryAnEffectGetsItsValuesBackWithItsModel) {
    startIn(PatchMode::TESSARY);
    screen.openPanel("FX");
    tapAndWait("REVERB");
    turn("Density", 300);
    pick("Pewter Plate", "Marble Hall");
    amp.clearReceived();
    // Going back must restore the Density turned to 7F, not the 5F that startIn stored. Control 71
    // is therefore expected twice, and the last value sent is the edited one.
    pick("Marble Hall", "Pewter Plate");

    EXPECT_TRUE(screen.shows("100"));
    EXPECT_THAT(amp.receivedWithFlags(),
                ElementsAre(Message{hex("B0 6D 02")}, Message{hex("B0 71 59")},
                            Message{hex("B0 6E 16"), true}, Message{hex("B0 6F 4C"), true},
                            Message{hex("B0 70 19"), true}, Message{hex("B0 71 7F"), true}));
}

TEST_F(DevicePanels, AnEffectThatTheLibraryLostOpensAndTakesAModel) {
    // The first run ends before startIn begins the second, so the app loads a library in which
    // patch 1 has no pedal.
    start();
    sql("DELETE FROM patchDevice WHERE patchId = 1 AND deviceId IN (SELECT id FROM device WHERE type = "
        "'PEDAL')");
    stop();
    startIn(PatchMode::TESSARY);
    screen.openPanel("FX");
    tapAndWait("MODULATION");
    // Without a model the pedal's view has no name to tap, so the place of the selector is
    // borrowed from the modulation view.
    const QPointF selector = screen.middleOf("Lagoon Chorus");
    tapAndWait("@fx_close");

    tapAndWait("PEDAL");
    screen.tap(selector);
    clock.advance(300ms);
    tapAndWait("Duck Pond Wah");
    EXPECT_TRUE(screen.shows("Sweep"));
    EXPECT_EQ(amp.received().at(0), hex("B0 4C 05"));
}

TEST_P(DevicePanelsInEitherMode, ASelectorThatClosesOnTheModelInUseSendsNothingAndKeepsTheEdits) {
    // Opens the selector and leaves it alone for 2 s, long enough for it to close by itself.
    const auto closeOnItsOwnModel = [this](const QString& model) {
        screen.tap(model);
        clock.advance(2s);
    };
    screen.openPanel("FX");
    tapAndWait("REVERB");
    turn("Density", 300);
    closeOnItsOwnModel("Pewter Plate");
    EXPECT_THAT(screen.texts(), IsSupersetOf({"SAVE", "100", "75"}));
    tapAndWait("@fx_close");
    // The element type is deduced from the first entry, so that one must keep its std::pair; the
    // plain braces after it convert to the same type.
    for (const auto& [effect, model] :
         {std::pair("PEDAL", "Even Keel Comp"), {"MODULATION", "Lagoon Chorus"}, {"DELAY", "Fog Echo"}}) {
        tapAndWait(effect);
        closeOnItsOwnModel(model);
        tapAndWait("@fx_close");
    }
    screen.closePanel();
    screen.openPanel("AMP");
    for (const QString model : {"Glass Harbour", "Smelter 100", "2x12 Belfry"})
        closeOnItsOwnModel(model);

    // The turned Density is the only message allowed. A selector that sent its model again on
    // closing would add to this list.
    EXPECT_THAT(amp.received(), ElementsAre(hex("B0 71 7F")));
    EXPECT_THAT(screen.texts(), IsSupersetOf({"SAVE", "Glass Harbour", "Smelter 100", "2x12 Belfry"}));
}

TEST_F(DevicePanels, TheyAreBlankAndDeadUntilTheSlotIsRead) {
    startIn(PatchMode::ZARN);
    screen.openPanel("AMP");
    amp.faults.silent = true;
    // Moves to a slot whose contents the silent amp doesn't deliver, so there are no values to
    // show or change.
    amp.send(hex("C0 2A"));
    screen.drag({300, 200}, {300, 280});
    tapPowerOf("CABINET");
    EXPECT_THAT(panelTexts("AMP"), ElementsAre("PRE-AMP", "POWER-AMP", "CABINET"));
    screen.closePanel();

    screen.openPanel("FX");
    tapAndWait("PEDAL");
    tapPowerOf("PEDAL");
    EXPECT_THAT(panelTexts("FX"), ElementsAre("PEDAL", "MODULATION", "DELAY", "REVERB"));
    // Requests in the form of system exclusive messages (F0) may still go out, but a control
    // change (B0) would mean that a dead control had reacted.
    for (const Bytes& message : amp.received())
        EXPECT_EQ(message.front(), 0xF0);

    amp.faults.silent = false;
    clock.advance(2s);
    EXPECT_TRUE(screen.shows("TIME"));
}

TEST_F(DevicePanels, ATouchElsewhereTakesASpinnerDownWithoutAChoice) {
    startIn(PatchMode::ZARN);
    screen.openPanel("AMP");
    // The list is built once, before the first spinner opens, so the cabinet's position is taken
    // from the panel at rest. Tapping there must close the spinner without choosing what it had
    // been dragged to.
    for (const QPointF elsewhere : {QPointF(300, 1120), screen.middleOf("2x12 Belfry")}) {
        screen.drag({300, 200}, {300, 120}, 1s);
        screen.tap(elsewhere);
        clock.advance(2s);
        EXPECT_TRUE(panelTexts("AMP").contains("Glass Harbour"));
    }
    EXPECT_THAT(amp.received(), IsEmpty());
}

TEST_F(LibraryApp, TheFxPanelOpensOneEditViewAtATimeAndAlwaysComesBackOnItsRows) {
    screen.openPanel("FX");
    // There is no wait between the two taps, so the second lands while the pedal's view is still
    // opening.
    screen.play("tap PEDAL\ntap DELAY\nwait 500");
    EXPECT_TRUE(screen.shows("Sustain"));
    EXPECT_FALSE(screen.shows("DELAY"));

    screen.closePanel();
    screen.openPanel("FX");
    EXPECT_THAT(screen.texts(), IsSupersetOf({"PEDAL", "DELAY"}));
    EXPECT_FALSE(screen.shows("Sustain"));
}

TEST_F(AppTest, AStoredValueThatNoDialShowsIsShownRoundedAndOpeningItsPanelLeavesThePresetClean) {
    amp.switchOff();
    start();
    // The value is 42 * 10 / 127, one that a dial showing a single decimal can only round to 3.3.
    // Code 110 is 6E in hex, a reverb control.
    sql("UPDATE patchParameter SET value = 3.3070866141732287 "
        "WHERE patchId = (SELECT id FROM patch WHERE number = 0) "
        "AND parameterId IN (SELECT id FROM parameter WHERE midiCode = 110)");
    amp.switchOn();
    restart();
    clock.advance(12s);
    screen.tap("@slave");
    clock.advance(1s);

    screen.openPanel("FX");
    screen.tap("REVERB");
    clock.advance(500ms);
    EXPECT_TRUE(screen.shows("3.3"));
    screen.closePanel();
    // Changing the gain and putting it back tells whether anything else differs. Had opening the
    // panel stored 3.3 over the exact value, SAVE would stay. Hex 26 is 38, and 38 * 10 / 127 =
    // 2.99, shown as 3.0.
    amp.send(hex("B0 46 7F"));
    EXPECT_TRUE(screen.shows("SAVE"));
    amp.send(hex("B0 46 26"));
    EXPECT_FALSE(screen.shows("SAVE")) << "the gain is back at 3.0, and nothing else has changed";
}

TEST_F(AppTest, BothPanelsFitEveryStage) {
    struct Case {
        QSize stage;
        // From the top of one amp section to the next
        double pitch;
    };
    amp.switchOff();
    // At a width of 640, heights 1044 and 1045 lie on either side of a step in the layout: one
    // more pixel widens the pitch from 200 to 230.
    for (const Case each : {Case{{640, 960}, 200},
                            {{640, 1044}, 200},
                            {{640, 1045}, 230},
                            {{1080, 1920}, 386},
                            {{1536, 2048}, 424}}) {
        SCOPED_TRACE(each.stage.height());
        // Has to be set before start(), and stop() ends each pass so that the next size gets a
        // fresh app.
        stageSize = each.stage;
        start();
        const QPointF corner(each.stage.width() - 1, each.stage.height() - 1);
        // Below the last control the bottom row of pixels must be black, and so must a point 20 in
        // from the right edge at its height; a panel too large for the stage would cover them.
        const auto expectMargins = [&](const QString& last) {
            const QPointF inside = screen.middleOf(last);
            EXPECT_EQ(screen.colourAt({inside.x(), corner.y()}), BLACK);
            EXPECT_EQ(screen.colourAt({corner.x() - 20, inside.y()}), BLACK);
        };

        screen.openPanel("AMP");
        EXPECT_EQ(screen.middleOf("POWER-AMP").y() - screen.middleOf("PRE-AMP").y(), each.pitch);
        expectMargins("2x12 Belfry");
        screen.closePanel();
        screen.openPanel("FX");
        expectMargins("DENSITY");
        stop();
    }
}

} // namespace
} // namespace tessary::test
