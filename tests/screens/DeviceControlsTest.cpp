/*
 * Drives a page of dials and a selector with simulated touches, on a clock that the tests move by
 * hand, and checks what is painted, announced and stored. A gesture runs through the controls,
 * whose events the fixture notes in the order they come, while the values are read back from the
 * device's parameters. How long a finger rests decides what its touch becomes: a brush, a drag, or
 * on a dial a call for the number pad. The last test paints a mini dial without this fixture.
 */
#include "screens/UI/DeviceControls.h"

#include "core/TessarySettings.h"
#include "core/enums/ControlType.h"
#include "core/events/ControlChangeEvent.h"
#include "screens/UI/ControlMini.h"
#include "screens/UI/KestraneSlider.h"
#include "screens/UI/NumberPad.h"
#include "tests/support/StageTest.h"

namespace tessary::test {
namespace {

using testing::IsSupersetOf;

// Channels of 200, 100 and 0 keep the darker shades whole: 45 percent is 0x5A2D00 and 70 percent
// 0x8C4600, as the arc test expects.
constexpr Colour ORANGE = 0xC86400;

// Four controls of 200 by 240 on a white stage.
class Dials : public StageTest {
protected:
    // The middles of the upper squares
    static constexpr QPointF GAIN{175, 340};
    static constexpr QPointF TONE{450, 340};
    static constexpr QPointF TIME{175, 720};
    static constexpr QPointF CLIP{450, 720};

    Dials() {
        controls.addEventListener(
            ControlChangeEvent::CONTROL_CHANGE, this, [this](const ControlChangeData& change) {
                // The setting is the value's share of its range: Tone at 9.3 of 0 to 10 is 0.930,
                // and Clip at 2 of 1 to 2 is 1.000.
                heard << change.parameter->name + ' ' + QString::number(change.setting, 'f', 3);
            });
        controls.addEventListener(ControlChangeEvent::PATCH_PROPERTY_CHANGE_EVENT, this,
                                  [this] { heard << "done"; });
        controls.addEventListener(NumberPad::EVENT_DISPLAY_NUMBER_PAD, this, [this](Control* dial) {
            pad.displayNumberPad(*dial, stage, {320, 600});
        });
        layOut(device);
    }

    // Tone's step of 1 shows as one decimal, so 5.039 reads 5.0. Clip names its values, which
    // makes it the one selector.
    static Device makeDevice(double gain) {
        const std::pair<ParameterDefinition, double> table[] = {
            {{.name = "Gain", .max = 10}, gain},
            {{.name = "Tone", .max = 10, .step = 1}, 2.5},
            {{.name = "Time", .unit = "ms", .min = 20, .max = 2000}, 120},
            {{.name = "Clip", .min = 1, .max = 2, .stepCodes = {"SOFT", "HARD"}}, 1}};
        Device made;
        for (const auto& [definition, value] : table) {
            Parameter& added =
                *made.DeviceParameters.emplace_back(std::make_shared<Parameter>(definition, value));
            added.controlIndex = static_cast<int>(made.DeviceParameters.size());
            added.controlType = added.stepCodes.isEmpty() ? ControlType::DIAL : ControlType::SELECTOR;
        }
        return made;
    }

    void layOut(const Device& shown) { controls.layoutControlsForDevice(&shown, ORANGE, settings); }
    double valueOf(std::size_t place) const { return device.DeviceParameters.at(place)->patchParamValue(); }
    // The point lies above the controls, which begin at y 100, so it is white unless something
    // covers the backdrop there.
    bool isDimmed() { return screen.colourAt({5, 5}) != WHITE; }

    // Leaves the finger down.
    void holdAndRaise(QPointF dial, double distance, Duration wait = 400ms) {
        // A positive distance moves the finger up. Even 0 sends a move, to where the finger
        // already is. The default wait is enough for a drag but too short for the pad.
        screen.press(dial);
        clock.advance(wait);
        screen.move(dial - QPointF(0, distance));
    }

    void openPad(QPointF dial) {
        holdAndRaise(dial, 0, 3s);
        screen.release();
    }

    Device device = makeDevice(5);
    TessarySettings settings;
    QStringList heard;
    Quad& backdrop = *stage.addChild<Quad>(stage.boundingRect(), WHITE);
    // Declared before the controls, whose constructor takes it.
    KestraneSlider& slider = *stage.own<KestraneSlider>();
    NumberPad& pad = *stage.own<NumberPad>();
    DeviceControls& controls = *stage.addChild<DeviceControls>(QRectF(0, 100, 625, 900), slider);
};

TEST_F(Dials, ADragReportsEachNewValueOnceAndTheDialFollowsWhenTheFingerLifts) {
    holdAndRaise(GAIN, 0);
    // These 55 moves bring just two reports: one when 5.51 rounds to 6, one when 6.51 rounds to 7.
    // The parameter keeps 5 until the finger lifts.
    for (int pixels = 1; pixels <= 55; ++pixels)
        screen.move(GAIN - QPointF(0, pixels));
    EXPECT_NEAR(screen.colourAt({5, 5}) & 0xFF, 0x66, 1);
    EXPECT_THAT(screen.texts(), IsSupersetOf({"5", "7"}));
    EXPECT_EQ(valueOf(0), 5);

    screen.release();
    EXPECT_THAT(heard, ElementsAre("Gain 0.551", "Gain 0.651", "done"));
    EXPECT_EQ(valueOf(0), 7);
    EXPECT_FALSE(isDimmed());
}

TEST_F(Dials, ADragStopsAtTheEndsOfTheRangeAndItsValueStaysOnTheStage) {
    controls.setY(-200);
    // With the controls 300 higher, the finger goes from y 40 down to 640 and then up to -560, far
    // past both ends of the range.
    holdAndRaise(TONE - QPointF(0, 300), -600);
    EXPECT_EQ(screen.boundsOf("0.0").top(), 0);
    screen.move(TONE - QPointF(0, 900));
    screen.release();

    EXPECT_THAT(heard, ElementsAre("Tone 0.000", "Tone 1.000", "done"));
    EXPECT_EQ(valueOf(1), 10);
}

TEST_F(Dials, ABrushChangesNothingAndTheSettingsSayHowLongThatIs) {
    holdAndRaise(GAIN, 100, 250ms);
    screen.release();
    EXPECT_THAT(heard, IsEmpty());

    // With 50 under Id 1 a wait of 60 ms is enough for a drag, and with 500 under Id 2 the pad
    // comes after 500 ms.
    settings.Settings = {{.Id = 1, .IntValue = 50}, {.Id = 2, .IntValue = 500}};
    layOut(device);
    holdAndRaise(GAIN, 100, 60ms);
    screen.release();
    EXPECT_EQ(valueOf(0), 8);
    holdAndRaise(GAIN, 0, 500ms);
    EXPECT_TRUE(screen.shows("OK"));
}

TEST_F(Dials, OnlyAFingerThatIsStillGetsTheNumberPad) {
    // Stillness is measured from one move to the next, not from where the finger came down: steps
    // of 1, 2 and 2 pixels still get the pad, while a single step of 3 does not.
    struct Case {
        std::vector<double> raisedBy;
        bool getsPad;
    };
    // The last but one leaves a position far from where the last comes down.
    const Case cases[] = {{{1, 3, 5}, true}, {{3}, false}, {{7, 8}, false}, {{-90}, false}, {{}, true}};
    for (const Case& each : cases) {
        holdAndRaise(TONE, 0);
        for (const double distance : each.raisedBy)
            screen.move(TONE - QPointF(0, distance));
        clock.advance(2600ms);
        screen.release();
        EXPECT_EQ(screen.shows("OK"), each.getsPad) << testing::PrintToString(each.raisedBy);
        pad.hideNumberPad();
    }
}

TEST_F(Dials, TheArcAndTheCornerShowWhereTheSavedValueIs) {
    // On the arc at the values 2, 5 and 8
    const auto arc = [this] {
        return std::array{screen.colourAt(GAIN + QPointF(-90, 0)), screen.colourAt(GAIN + QPointF(0, -90)),
                          screen.colourAt(GAIN + QPointF(90, 0))};
    };
    const auto show = [this](double value, double saved) {
        device.DeviceParameters[0]->setValueAndSavedValue(value, saved);
        EXPECT_TRUE(controls.updateDeviceControlForParam(*device.DeviceParameters[0]));
    };

    show(3, 6);
    // The arc is in full colour up to the value 3, dark from there to the saved 6, and unpainted
    // beyond. When the value is the higher one, the part up to the saved value is the darker.
    EXPECT_THAT(arc(), ElementsAre(ORANGE, 0x5A2D00, WHITE));
    EXPECT_EQ(screen.boundsOf("6").topRight(), QPointF(275, 240));
    show(9, 3);
    EXPECT_THAT(arc(), ElementsAre(0x8C4600, ORANGE, ORANGE));

    device.DeviceParameters[0]->setSavedPatchParamValue(9);
    controls.refreshSavedValues();
    EXPECT_THAT(arc(), ElementsAre(ORANGE, ORANGE, ORANGE));
    EXPECT_FALSE(screen.shows("3"));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Dials, AnotherDeviceReusesTheControlsAndShowsItsValuesRoundedAndLimitedWithoutChangingThem) {
    // Gain's 12 is above its maximum, so the dial shows 10, but the parameter must keep 12.
    Device other = makeDevice(12);
    other.DeviceParameters[1]->setValueAndSavedValue(5.039, 5.039);
    other.DeviceParameters[2]->controlType = "METER";
    layOut(other);

    EXPECT_THAT(screen.texts(), ElementsAre("Gain", "10", "Tone", "5.0", "Clip", "SOFT"));
    EXPECT_EQ(other.DeviceParameters[0]->patchParamValue(), 12);
    EXPECT_EQ(other.DeviceParameters[1]->patchParamValue(), 5.039);
    EXPECT_EQ(controls.childItems().size(), 4);
    EXPECT_FALSE(controls.updateDeviceControlForParam(*device.DeviceParameters[0]));
}

TEST_F(Dials, ASelectorReportsItsChoiceAndHasNoNumberPad) {
    holdAndRaise(CLIP, 0, 4s);
    EXPECT_FALSE(screen.shows("OK"));
    screen.release();
    clock.advance(100ms);
    screen.tap("HARD");
    clock.advance(1s);

    EXPECT_THAT(heard, ElementsAre("Clip 1.000", "done"));
    EXPECT_EQ(valueOf(3), 2);
}

TEST_F(Dials, WhateverIsUnderWayEndsWhenTheControlLosesItsParameter) {
    const Device other = makeDevice(1);
    const std::function<void()> gestures[] = {[this] { holdAndRaise(GAIN, 100); },
                                              [this] { holdAndRaise(GAIN, 0, 3s); },
                                              [this] { holdAndRaise(CLIP, 80); }};
    // The cast gives both entries one type, without which the list could not be deduced.
    for (const Device* next : {&other, static_cast<const Device*>(nullptr)}) {
        for (const auto& gesture : gestures) {
            layOut(device);
            gesture();
            // The drag has already reported values. From here on neither the finger that is still
            // down nor a late timer may add any.
            heard.clear();
            controls.layoutControlsForDevice(next, ORANGE, settings);
            EXPECT_FALSE(isDimmed() || screen.shows("HARD"));

            screen.move({175, 100});
            screen.release();
            clock.advance(4s);
            EXPECT_THAT(heard, IsEmpty());
        }
    }
    EXPECT_EQ(valueOf(0), 5);
    EXPECT_EQ(other.DeviceParameters[0]->patchParamValue(), 1);
}

TEST_F(Dials, ADragThatIsCutShortKeepsTheValueThatTheAmpHasHeard) {
    holdAndRaise(GAIN, 30);
    // The dial keeps its parameter when the same device is laid out again, so the drag goes on.
    layOut(device);
    EXPECT_TRUE(isDimmed());
    stage.cancelTouches();
    screen.release();
    EXPECT_EQ(valueOf(0), 6);

    holdAndRaise(GAIN, 30);
    controls.setVisible(false);
    EXPECT_EQ(valueOf(0), 7);
    EXPECT_FALSE(isDimmed());
}

TEST_F(Dials, ADisposedDialLeavesNothingBehind) {
    holdAndRaise(GAIN, 0);
    controls.dispose();
    clock.advance(4s);
    EXPECT_THAT(screen.texts(), IsEmpty());
    EXPECT_FALSE(isDimmed());
}

TEST_F(Dials, ASecondFingerIsIgnored) {
    holdAndRaise(GAIN, 30);
    stage.processTouch(1, TouchPhase::Began, GAIN);
    clock.advance(400ms);
    stage.processTouch(1, TouchPhase::Moved, GAIN + QPointF(0, 200));
    stage.processTouch(1, TouchPhase::Ended, GAIN + QPointF(0, 200));
    EXPECT_TRUE(isDimmed());

    screen.release();
    EXPECT_EQ(valueOf(0), 6);
}

TEST_F(Dials, TheNumberPadSetsAndAnnouncesAnExactValue) {
    openPad(TONE);
    EXPECT_FALSE(screen.shows("TAP"));
    // Digits move in from the right: 0.9, then 9.8. The 1 is refused, as 98.1 is above 10, and
    // backspace and 3 make 9.3.
    screen.play("tap 9\ntap 8\ntap 1\ntap @keypadBackspace\ntap 3\ntap OK");

    EXPECT_THAT(heard, ElementsAre("Tone 0.930", "done"));
    EXPECT_EQ(valueOf(1), 9.3);
    EXPECT_FALSE(isDimmed());

    openPad(TIME);
    screen.play("tap 3\ntap OK");
    EXPECT_EQ(valueOf(2), 20);
}

TEST_F(Dials, LeavingTheNumberPadWithoutANumberChangesNothing) {
    for (const char* script : {"tap 7\ntap CANCEL", "tap 7\ntap 10 10", "tap @keypadBackspace\ntap OK"}) {
        openPad(GAIN);
        screen.play(script);
        EXPECT_FALSE(screen.shows("OK")) << script;
    }
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(valueOf(0), 5);
}

TEST_F(Dials, TappingATempoSetsATimeWithinItsRange) {
    // A tap itself takes 40 ms.
    const auto tapAfter = [this](Duration pause) {
        clock.advance(pause - 40ms);
        screen.tap("TAP");
    };
    openPad(TIME);
    tapAfter(1s);
    tapAfter(500ms);
    EXPECT_TRUE(screen.shows("500"));
    // This gap is too long for a tempo, so the display returns to 0 and the next tap is measured
    // from this one. The other "0" is the key.
    tapAfter(4001ms);
    EXPECT_EQ(screen.texts().count("0"), 2);
    tapAfter(3s);
    EXPECT_TRUE(screen.shows("3000"));
    screen.tap("OK");
    EXPECT_EQ(valueOf(2), 2000);

    openPad(TIME);
    // The last tap on the former pad was about 3 seconds ago, a gap that counted above, so a 0
    // here means that a newly opened pad starts afresh.
    tapAfter(40ms);
    EXPECT_EQ(screen.texts().count("0"), 2);
}

TEST_F(StageTest, AMiniDialFillsClockwiseFromTheBottom) {
    auto& dial = *stage.addChild<ControlMini>(100);
    // Lower left, upper left, upper right, lower right
    const auto quarters = [this] {
        return std::array{screen.colourAt({35, 65}), screen.colourAt({35, 35}), screen.colourAt({65, 35}),
                          screen.colourAt({65, 65})};
    };

    // A quarter reaches just the lower left point. The last argument picks the pair of colours, of
    // which the darker is the filled part.
    dial.setControlMini(0.25, "Soft", "Clip", true);
    EXPECT_THAT(quarters(), ElementsAre(0x380A0B, 0x6F1415, 0x6F1415, 0x6F1415));
    EXPECT_THAT(screen.texts(), ElementsAre("CLIP", "SOFT"));
    dial.setControlMini(0.75, "7.5", "Tone", false);
    EXPECT_THAT(quarters(), ElementsAre(0x1D1D1B, 0x1D1D1B, 0x1D1D1B, 0x383837));
}

} // namespace
} // namespace tessary::test
