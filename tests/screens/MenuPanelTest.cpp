/*
 * Moves two side panels by their tabs and checks where they come to rest, which of them lies on
 * top and what they show. Both share one container, so opening one affects the other. Most
 * positions are read after the clock has run on, because a released panel slides to its place over
 * time.
 */
#include "screens/Menus/MenuPanel.h"

#include "tests/support/StageTest.h"

namespace tessary::test {
namespace {

// Closed panels stand at x 570 with their 70 pixel tabs showing. The second tab begins at y 227,
// right below the first.
class SidePanels : public StageTest {
protected:
    static constexpr double CLOSED = 570;
    static constexpr double OPEN = -6;

    struct Panel : MenuPanel {
        Panel(DisplayObject& container, int offset, const QString& caption)
            : MenuPanel({container, offset, 70, 227}, caption, caption, 0xFF0000, 570) {
            menuContents().addChild<Label>(caption + " contents", MEDIUM_LABEL)->moveTo(20, 900);
        }
        using MenuPanel::setTabLabelSuffix;
    };

    // A touch through these points, left to come to rest.
    void gesture(std::initializer_list<QPointF> points) {
        screen.press(*points.begin());
        for (const QPointF point : points)
            screen.move(point);
        screen.release();
        clock.advance(1s);
    }

    Panel& first = *stage.addChild<Panel>(stage, 0, "ONE");
    Panel& second = *stage.addChild<Panel>(stage, 227, "TWO");
};

TEST_F(SidePanels, ATapPeeksOutAndBouncesBack) {
    screen.tap("ONE");
    clock.advance(200ms);
    EXPECT_EQ(first.x(), CLOSED - 75);
    EXPECT_TRUE(screen.shows("ONE contents"));

    clock.advance(400ms);
    EXPECT_EQ(first.x(), CLOSED);
    EXPECT_FALSE(first.isSnappedOut());
}

TEST_F(SidePanels, ACaptionReadsUpTheMiddleOfItsTabTenPixelsInAndItsMarkFollowsIt) {
    second.setTabLabelSuffix(" !");
    const QRectF caption = screen.boundsOf("TWO");
    EXPECT_EQ(caption.left(), 580);
    // The middle of the second tab: 227 plus half of its height of 227.
    EXPECT_NEAR(caption.center().y(), 340.5, 1);
    EXPECT_EQ(screen.boundsOf("!").left(), 580);
    EXPECT_NEAR(screen.boundsOf("!").bottom(), caption.top(), 4);
}

TEST_F(SidePanels, TheLastMoveDecidesWhetherAClosedPanelOpens) {
    // The finger goes 300 pixels left but ends with 2 to the right, so the panel stays closed.
    // Below, a mere 30 to the left opens it.
    gesture({{600, 100}, {300, 100}, {302, 100}});
    EXPECT_EQ(first.x(), CLOSED);

    gesture({{600, 100}, {570, 100}});
    EXPECT_EQ(first.x(), OPEN);
    EXPECT_TRUE(first.isSnappedOut());
}

TEST_F(SidePanels, ATabThatASecondFingerBrushedDoesNotCoverThePanelThatOpens) {
    stage.processTouch(0, TouchPhase::Began, {600, 100});
    screen.tap("TWO");
    stage.processTouch(0, TouchPhase::Moved, {300, 100});
    stage.processTouch(0, TouchPhase::Ended, {300, 100});
    clock.advance(1s);
    // The point is on the second tab's place, yet the open first panel must be what a touch finds
    // there.
    EXPECT_TRUE(first.isAncestorOf(stage.hitTest({600, 300})));
}

TEST_F(SidePanels, AnOpenPanelOnlyClosesAfterALongDrag) {
    screen.openPanel("ONE");
    // A drag of 80 pixels is too short to close the panel, and the 100 below are enough.
    gesture({{30, 800}, {110, 800}});
    EXPECT_EQ(first.x(), OPEN);

    gesture({{30, 800}, {130, 800}});
    EXPECT_EQ(first.x(), CLOSED);
}

TEST_F(SidePanels, ADragStopsAtTheLimits) {
    screen.press({600, 100});
    screen.move({-400, 100});
    // Following the finger all the way would put the panel at -430.
    EXPECT_EQ(first.x(), -20);
    screen.move({900, 100});
    EXPECT_EQ(first.x(), CLOSED + 20);
}

TEST_F(SidePanels, TheOthersAreFadedAndDeafWhileOneIsOut) {
    screen.openPanel("ONE");
    EXPECT_FALSE(screen.shows("TWO"));
    // Starts on the second tab, which must not answer while faded.
    gesture({{638, 300}, {300, 300}});
    EXPECT_EQ(second.x(), CLOSED);

    screen.closePanel();
    screen.openPanel("TWO");
    EXPECT_EQ(second.x(), OPEN);
}

TEST_F(SidePanels, TwoFingersOpenOnlyOnePanel) {
    stage.processTouch(0, TouchPhase::Began, {600, 100});
    stage.processTouch(1, TouchPhase::Began, {600, 300});
    // Both fingers move before either lifts, so the panels compete during the drag itself.
    for (const TouchPhase phase : {TouchPhase::Moved, TouchPhase::Ended}) {
        stage.processTouch(0, phase, {400, 100});
        stage.processTouch(1, phase, {400, 300});
    }
    clock.advance(1s);

    EXPECT_EQ(first.x(), OPEN);
    EXPECT_EQ(second.x(), CLOSED);
    EXPECT_FALSE(first.tabIsHidden());
}

TEST_F(SidePanels, APanelCaughtAsItClosesComesBackWithItsContents) {
    screen.openPanel("ONE");
    first.HideMenu();
    clock.advance(350ms);
    screen.press({600, 100});
    // Time passes under the resting finger, so a closing that ran on regardless would show.
    clock.advance(100ms);
    screen.move({100, 100});

    EXPECT_TRUE(screen.shows("ONE contents"));
}

} // namespace
} // namespace tessary::test
