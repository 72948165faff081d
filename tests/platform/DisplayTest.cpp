/*
 * Checks the stage and its objects from the outside: simulated touches go in, and the tests look
 * at the events heard, the texts shown and the colours of single pixels. record() notes an
 * object's touches by name and phase in one shared list, so the order across objects can be
 * checked too. Tweens run on the test's clock and move only when a test advances it.
 */
#include "core/util/util.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "tests/support/StageTest.h"

#include <QPointingDevice>

namespace tessary::test {
namespace {

class Display : public StageTest {
protected:
    void record(DisplayObject& object, const QString& name) {
        object.addEventListener(DisplayObject::TOUCH, this, [this, name](const Touch& touch) {
            // The phase is used as an index, so the names must stand in the order of the enum's
            // values.
            heard << name + ' ' +
                         std::array{"began", "moved", "ended", "cancelled"}[static_cast<int>(touch.phase)];
        });
    }

    QStringList heard;
};

TEST_F(Display, ATouchStaysWithTheTopmostTouchableObjectAndBubbles) {
    auto* below = stage.addChild<Quad>(QRectF(0, 0, 200, 200), 0xFF0000);
    auto* group = stage.addChild<DisplayObject>();
    auto* above = group->addChild<Quad>(QRectF(0, 0, 100, 100), 0x00FF00);
    // These two lie over the others, but one is untouchable and the other invisible, so the touch
    // has to fall through both to reach "above".
    stage.addChild<Quad>(QRectF(0, 0, 100, 100), WHITE)->setTouchable(false);
    stage.addChild<Quad>(QRectF(0, 0, 100, 100), WHITE)->setVisible(false);
    record(*below, "below");
    record(*group, "group");
    record(*above, "above");

    // The drag ends at 150, 150, outside "above" and inside "below". The touch still belongs to
    // "above", where it began, and "below" hears nothing.
    screen.drag({50, 50}, {150, 150}, 1ms);

    EXPECT_THAT(heard, ElementsAre("above began", "group began", "above moved", "group moved", "above ended",
                                   "group ended"));
}

TEST_F(Display, FingersOnATouchScreenLandOnAStageThatIsScaledDown) {
    record(*stage.addChild<Quad>(QRectF(400, 1000, 100, 100), WHITE), "quad");
    window.resize(320, 568);
    clock.settle();

    const QPointingDevice device("screen", 1, QInputDevice::DeviceType::TouchScreen,
                                 QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10,
                                 0);
    const auto send = [&](QEvent::Type type, QEventPoint::State state) {
        // At 320 by 568 the stage is shown at half its size, so the window's 225, 525 is the
        // stage's 450, 1050, inside the quad.
        QTouchEvent event(type, &device, {}, {QEventPoint(0, state, {225, 525}, {225, 525})});
        QCoreApplication::sendEvent(&window, &event);
    };
    send(QEvent::TouchBegin, QEventPoint::Pressed);
    send(QEvent::TouchEnd, QEventPoint::Released);

    EXPECT_THAT(heard, ElementsAre("quad began", "quad ended"));
    EXPECT_EQ(screen.colourAt({450, 1050}), WHITE);
}

TEST_F(Display, AStoppedStageCancelsItsTouchesAndTakesNoMore) {
    record(stage, "stage");
    screen.press({10, 10});
    // The finger is still down here, so the touch ends as cancelled. The release and the tap after
    // it are not heard.
    stage.stop();
    screen.release();
    screen.tap(QPointF(10, 10));

    EXPECT_THAT(heard, ElementsAre("stage began", "stage cancelled"));
}

TEST_F(Display, AnObjectMayDisposeOfItselfUnderTheFingerAndTakesItsPartsAlong) {
    auto* view = stage.addChild<Quad>(QRectF(0, 0, 100, 100), WHITE);
    stage.addChild(view->own<Label>("shown elsewhere", MEDIUM_LABEL));
    // The label was added to the stage after the view and would lie over it. In front, the view
    // gets the press itself.
    view->bringToFront();
    view->tweenTo(DisplayObject::Property::X, 50, {1s, Easing::linear, {this, [this] { heard << "slid"; }}});
    view->addEventListener(DisplayObject::TOUCH, this, [view] { view->dispose(); });
    // The raw pointer dangles once the view is disposed of, while this one turns null and can
    // still be tested.
    const DisplayPtr<Quad> pointer = view;

    screen.drag({50, 20}, {60, 20});
    // This goes past the tween's one second, so "slid" would be heard if the tween had outlived
    // its view.
    clock.advance(2s);

    EXPECT_FALSE(pointer);
    EXPECT_THAT(screen.texts(), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Display, ATweenReplacesTheOneBeforeItAndEndsExactly) {
    auto* quad = stage.addChild<Quad>(QRectF(0, 0, 100, 100), 0x000000);
    quad->tweenTo(DisplayObject::Property::X, 320,
                  {320ms, Easing::linear, {this, [this] { heard << "first"; }}});
    quad->tweenColour(0xC86400, {320ms});
    clock.advance(160ms);
    EXPECT_EQ(quad->x(), 160);
    // The default easing is faster at the start: after half the time the colour is three quarters
    // of the way, with red at 150 of 200 and green at 75 of 100. The linear move is at exactly
    // half, 160 of 320.
    EXPECT_EQ(quad->colour(), 0x964B00U);

    // The new tween of X takes the place of the finished half of the first, whose "first" is
    // therefore never heard.
    quad->tweenTo(DisplayObject::Property::X, 7,
                  {250ms, Easing::easeOutBounce, {this, [this] { heard << "second"; }}});
    clock.advance(250ms);
    EXPECT_EQ(quad->x(), 7);
    EXPECT_THAT(heard, ElementsAre("second"));
}

TEST_F(Display, ShapesAreDrawnWithTheirCornersAndSmoothEdges) {
    stage.addChild<RoundedRect>(QRectF(0, 0, 100, 100), 0xFF0000, Corners{.topLeft = 50});
    stage.addChild<Canvas>(QRectF(200, 0, 100, 100))
        ->fillPolygon(QList<QPointF>{{0, 0}, {100, 0}, {0, 100}}, 0x0000FF);

    // The corner's arc has its centre at 50, 50 and a radius of 50. The point 5, 5 is about 64
    // away, so the background shows, while the top right corner has no radius and is filled up to
    // its edge.
    EXPECT_EQ(screen.colourAt({5, 5}), BLACK);
    EXPECT_EQ(screen.colourAt({99, 0}), 0xFF0000U);
    EXPECT_EQ(screen.colourAt({210, 10}), 0x0000FFU);
    // The polygon's points count from the canvas's own corner, so this pixel is 50, 49 there. The
    // slanted edge, where x + y = 100, cuts it in half, which gives half of 0xFF.
    EXPECT_NEAR(screen.colourAt({250, 49}), 0x80, 2);
}

TEST_F(Display, AButtonTriggersOnlyWhenEnabledAndReleasedInside) {
    auto* button = stage.addChild<Button>("GO", TESSARY_BUTTON_GREEN);
    int triggered = 0;
    button->addEventListener(Button::TRIGGERED, this, [&] { ++triggered; });

    // Pressed on the button but released away from it, so nothing is triggered.
    screen.drag(screen.middleOf("GO"), {400, 400});
    EXPECT_EQ(triggered, 0);
    screen.tap("GO");
    EXPECT_EQ(triggered, 1);
    button->setEnabled(false);
    screen.tap("GO");
    EXPECT_EQ(triggered, 1);
}

TEST_F(Display, AMaskedInputShowsItsPromptOrDotsButNeverItsText) {
    auto* input = stage.addChild<TextInput>(TESSARY_TEXT_INPUT_BLUE, "Password");
    input->setWidth(300);
    input->setDisplayAsPassword(true);

    screen.typeInto("Password", "wrong");
    // Typing replaces what was there: the text is "sesame", not "wrongsesame", and shows as six
    // dots.
    screen.play("type sesame");

    EXPECT_EQ(input->text(), "sesame");
    EXPECT_THAT(screen.texts(), ElementsAre("••••••"));
    screen.play("type ''");
    EXPECT_THAT(screen.texts(), ElementsAre("Password"));
}

TEST_F(Display, AnAlertKeepsTouchesFromTheScreenUntilItIsAnswered) {
    record(*stage.addChild<Quad>(stage.boundingRect(), WHITE), "screen");
    util::ShowAlertWithButtons("<b>Sure?</b>", "Question",
                               {{"Yes", {this, [this] { heard << "yes"; }}}, {"No"}});
    EXPECT_THAT(screen.texts(), ElementsAre("Question", "<b>Sure?</b>", "Yes", "No"));

    // The quad fills the stage, so this tap would be recorded as "screen" if the alert let it
    // through.
    screen.tap(QPointF(5, 5));
    screen.tap("Yes");

    EXPECT_THAT(heard, ElementsAre("yes"));
    EXPECT_THAT(screen.texts(), IsEmpty());
}

} // namespace
} // namespace tessary::test
