/*
 * Works a picker field, whose label opens into a spinner of tiles under a finger, and checks what
 * it shows and reports. Listeners on the stage turn each event that reaches it into a line of
 * `reports`: "3 D" for a choice, "Saw at 1" and "now 3" for a selector that changes its parameter.
 * The tests place a field with `addLetters` or `addSelector`, touch it, and then let the clock
 * pass the wait after which the spinner fades and reports.
 */
#include "core/enums/ControlType.h"
#include "core/events/ControlChangeEvent.h"
#include "screens/UI/CoverFlowStyledTextField.h"
#include "tests/support/StageTest.h"

namespace tessary::test {
namespace {

constexpr Colour RED = 0xAA0000;
constexpr QPointF MIDDLE(300, 540);

class Picker : public StageTest {
protected:
    explicit Picker(QSize size = {640, 1136}) : StageTest(size) {
        // The listeners sit on the stage and not on the panel, so they keep working when a test
        // disposes of the panel and adds another.
        stage.addEventListener(CoverFlowChangeEvent::COVER_FLOW_CHANGE, this, [this](const auto& change) {
            reports << QString("%1 %2").arg(change.index).arg(change.text);
        });
        stage.addEventListener(ControlChangeEvent::CONTROL_CHANGE, this, [this](const auto& change) {
            reports << QString("%1 at %2").arg(change.name).arg(change.setting);
        });
        stage.addEventListener(
            ControlChangeEvent::PATCH_PROPERTY_CHANGE_EVENT, this,
            [this](const auto& changed) { reports << QString("now %1").arg(changed->patchParamValue()); });
    }

    void addLetters(bool isVertical = true) {
        field = panel->addChild<CoverFlowStyledTextField>(
            QString("A B C D E F G H I J K L").split(' '), 0,
            CoverFlowLook{.size = {100, 80}, .colour = RED, .isVertical = isVertical});
        field->centreOn(MIDDLE);
    }

    // The range is always 1 to 3, so three codes stand for the values 1, 2 and 3.
    static ParameterPtr selector(double step, const QStringList& codes, double value) {
        return std::make_shared<Parameter>(
            ParameterDefinition{
                .min = 1, .max = 3, .step = step, .controlType = ControlType::SELECTOR, .stepCodes = codes},
            value);
    }

    void addSelector(const ParameterPtr& parameter) {
        field = CoverFlowStyledTextField::fromParameter(
            *panel, parameter, {.size = {100, 80}, .colour = RED, .nonLooping = true});
        field->centreOn(MIDDLE);
    }

    void open() {
        screen.tap(MIDDLE);
        // The time the spinner takes to open.
        clock.advance(240ms);
    }

    // Slowly, so that it ends in a snap.
    void turn(QPointF travel, QPointF from = MIDDLE) { screen.drag(from, from + travel, 2s); }

    DisplayObject* panel = stage.addChild<DisplayObject>();
    CoverFlowStyledTextField* field = nullptr;
    QStringList reports;
};

TEST_F(Picker, ATapShowsTheListOverTheFieldAndASecondLaterReportsTheSameChoice) {
    addLetters();
    // Measured before the spinner opens, since its middle tile has to land exactly on the label.
    const QPointF label = screen.middleOf("A");
    // The field lies inside the panel, so a touch that it let through would bubble up to this
    // listener.
    panel->addEventListener(DisplayObject::TOUCH, this, [] { FAIL() << "The panel heard the touch"; });
    open();
    // Seven tiles from J to D with A in the middle, and the field's own label A beneath them.
    EXPECT_THAT(screen.texts(), testing::UnorderedElementsAre("A", "J", "K", "L", "A", "B", "C", "D"));
    EXPECT_EQ(screen.middleOf("A"), label);
    EXPECT_EQ(screen.colourAt(MIDDLE + QPointF(40, 80)), 0x3D3D3D);

    // One millisecond short of the 750 that the open spinner waits, which pins the delay from both
    // sides.
    clock.advance(749ms);
    EXPECT_THAT(reports, IsEmpty());
    clock.advance(1ms);
    EXPECT_THAT(reports, ElementsAre("0 A"));
    EXPECT_THAT(screen.texts(), ElementsAre("A"));
}

TEST_F(Picker, ADragSnapsToTheNearestItemAndTheNextGoesOnFromThere) {
    addLetters();
    // Tiles are 80 high, so 130 is 1.6 tiles and snaps to 2, the C. The further 50 is 0.6 of a
    // tile and goes on to D.
    turn({0, -130});
    EXPECT_EQ(screen.texts().count("C"), 1) << "the field is hidden until the snap ends";
    // Short of the wait, so the spinner is still open. Had it closed, there would be two reports.
    clock.advance(700ms);
    turn({0, -50});
    clock.advance(1s);
    EXPECT_THAT(reports, ElementsAre("3 D"));
    EXPECT_THAT(screen.texts(), ElementsAre("D"));
}

TEST_F(Picker, ATappedTileComesToTheMiddleAndIsReportedWithoutTheWait) {
    addLetters();
    open();
    screen.tap("D");
    // Less than the 750 ms wait, so the report can't have gone through it.
    clock.advance(490ms);
    EXPECT_THAT(reports, ElementsAre("3 D"));
}

TEST_F(Picker, AQuickShortDragInEitherDirectionIsNoTap) {
    addLetters();
    // A tap on this tile would choose C. A drag of 25 is under half a tile, so it has to fall back
    // to A.
    for (const double travel : {25, -25}) {
        open();
        const QPointF tile = screen.middleOf("C");
        screen.press(tile);
        screen.move(tile + QPointF(0, travel));
        // The last step has no vertical travel, so the release does not fling.
        screen.move(tile + QPointF(1, travel));
        screen.release();
        clock.advance(1s);
    }
    EXPECT_THAT(reports, ElementsAre("0 A", "0 A"));
}

TEST_F(Picker, AFingerStopsAFlingAndHoldsOffTheFade) {
    addLetters();
    screen.drag(MIDDLE, MIDDLE - QPointF(0, 200), 64ms);
    // The fling is still turning when the finger comes down on it.
    clock.advance(100ms);
    screen.press(MIDDLE);
    clock.advance(5s);
    screen.release();
    // 900 ms are too short for the snap and the wait together, so the second press still finds the
    // spinner open and holds off its fade again.
    clock.advance(900ms);
    screen.press(MIDDLE);
    clock.advance(5s);
    EXPECT_THAT(reports, IsEmpty());

    screen.release();
    clock.advance(1s);
    EXPECT_THAT(reports, ElementsAre("4 E"));
}

TEST_F(Picker, AHorizontalFieldOpensFromAChevronAndWrapsAround) {
    addLetters(false);
    // The field is 100 wide, so this turns one tile back, from A round to L. A horizontal spinner
    // shows five tiles, and L is the middle one.
    turn({100, 0}, screen.middleOf("@arrow_left"));
    EXPECT_THAT(screen.texts(), testing::UnorderedElementsAre("J", "K", "L", "A", "B"));
    clock.advance(1s);
    EXPECT_THAT(reports, ElementsAre("11 L"));
}

class PickerOnALargeScreen : public Picker {
protected:
    PickerOnALargeScreen() : Picker({1080, 1920}) {}
};

// The theme's scale is 1.6875 here: the corners are rounded by 10.1 pixels and the frame is 5.1 wide.
TEST_F(PickerOnALargeScreen, CornersFrameAndChevronsGrowWithTheScreen) {
    field = CoverFlowStyledTextField::fromParameter(*panel, selector(0.1, {}, 2),
                                                    {.size = {200, 100}, .colour = RED, .isVertical = false});
    field->moveTo(400, 500);
    EXPECT_LT(screen.colourAt({402, 502}), 0x100000) << "The corner is all but black";
    // 12 below the top is past the rounded corner and 4 from the left is within the frame. At 406
    // the frame has ended and the black inside begins.
    EXPECT_EQ(screen.colourAt({404, 512}), RED);
    EXPECT_EQ(screen.colourAt({404, 550}), RED);
    EXPECT_EQ(screen.colourAt({406, 550}), BLACK);
    EXPECT_NEAR(screen.boundsOf("@arrow_left").width(), 129.875, 0.01);
    EXPECT_NEAR(screen.boundsOf("@arrow_right").left(), 600, 0.01);
}

TEST_F(Picker, ABrushOrATouchOnADisabledFieldChoosesNothing) {
    addLetters();
    // Pressed and released with no time in between, which must not open the spinner. The drag
    // further down covers a whole tile, but the field is disabled by then.
    screen.press(MIDDLE);
    screen.release();
    clock.advance(5s);
    field->setEnabled(false);
    turn({0, -80});
    clock.advance(5s);
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_THAT(screen.texts(), ElementsAre("A"));
}

TEST_F(Picker, ASpinnerTakenAwayUnderTheFingerLeavesNothingAndReportsNothing) {
    // Each case is a way to end the spinner and the texts that remain. The lambdas read `field`
    // and `panel` when they are called, so they act on the ones made for their own round.
    const std::pair<std::function<void()>, QStringList> cases[] = {
        {[&] { field->abortSpinner(); }, {"Sine"}},
        {[&] { stage.cancelTouches(); }, {"Sine"}},
        {[&] { field->setSelectedDataIndex(2); }, {"Saw"}},
        {[&] { field->initialise({selector(0.1, {}, 3)}); }, {"3"}},
        {[&] { field->setVisible(false); }, {}},
        {[&] { panel->dispose(); }, {}},
    };
    const ParameterPtr wave = selector(0.1, {"Sine", "Square", "Saw"}, 1);
    for (const auto& [interruption, left] : cases) {
        panel->dispose();
        panel = stage.addChild<DisplayObject>();
        addSelector(wave);
        screen.press(MIDDLE);
        clock.advance(20ms);
        screen.move(MIDDLE - QPointF(0, 80));
        // The label follows the finger before anything is written, which proves that there is a
        // choice to be dropped.
        ASSERT_EQ(field->label().text(), "Square");

        interruption();
        // The finger goes on after the interruption, and neither this move nor the release may
        // bring the spinner back.
        screen.move(MIDDLE - QPointF(0, 90));
        screen.release();
        EXPECT_EQ(screen.texts(), left);
        clock.advance(5s);
    }
    EXPECT_THAT(reports, IsEmpty());
    // The same parameter served all the rounds, so a single write in any of them would show here.
    EXPECT_EQ(wave->patchParamValue(), 1);
}

TEST_F(Picker, ASelectorWritesItsParameterAlsoWhenItIsLaidOutAgainMeanwhile) {
    const ParameterPtr wave = selector(0.1, {"Sine", "Square", "Saw"}, 2);
    addSelector(wave);
    // The 200 are 2.5 tiles, but from Square only one item is left, and a selector that does not
    // loop stops at Saw.
    turn({0, -200});
    // These three calls come while the spinner is still snapping. The value "2" must not replace
    // the choice under way, which is written as 3, or 1 on the scale from 0 to 1.
    field->initialise({wave});
    field->reinitialiseSelectorFromParam(RED);
    field->settingValue("2");
    clock.advance(1s);
    EXPECT_THAT(reports, ElementsAre("Saw at 1", "now 3"));
}

TEST_F(Picker, ASelectorWithoutACodeForEachValueShowsNumbers) {
    addSelector(selector(1, {"Sine", "Square", "Saw"}, 2.5));
    EXPECT_THAT(screen.texts(), ElementsAre("2.5"));
    field->settingValue("2");
    // 7 lies outside the range of 1 to 3 and is ignored, so the 2.0 stays.
    field->settingValue("7");
    EXPECT_THAT(screen.texts(), ElementsAre("2.0"));

    // One tile down is one step of 0.1 back, to 1.9. The setting is its place in the range: (1.9 -
    // 1) / (3 - 1) = 0.45.
    turn({0, 80});
    clock.advance(1s);
    EXPECT_THAT(reports, ElementsAre("1.9 at 0.45", "now 1.9"));
}

TEST_F(Picker, TheSpinnerOpensInSpiteOfAnErrorAndStaysUnderAnAlert) {
    addLetters();
    // The listener runs in the middle of the opening, and both things it does could upset it: the
    // alert has to stay above the tiles, so "OK" is the last text, and the exception must not stop
    // them from appearing.
    field->addEventListener(CoverFlowStyledTextField::OPENING, this, [this] {
        theme.showAlert({.title = "Trouble", .buttons = {{"OK"}}});
        throw std::runtime_error("broken");
    });
    open();
    EXPECT_TRUE(screen.shows("D"));
    EXPECT_EQ(screen.texts().last(), "OK");
    EXPECT_THAT(std::exchange(uncaughtErrors, {}), ElementsAre("broken"));
}

} // namespace
} // namespace tessary::test
