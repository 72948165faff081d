/*
 * Drives the panel that lists the presets, with an amp connected, and checks both directions: the
 * amp's program changes and names reach the rows, and a tapped row reaches the amp. Most checks
 * depend on time, since the panel slides and the names arrive one after another.
 */
#include "hub/Hub.h"
#include "tests/support/AppTest.h"
#include "tests/support/Hex.h"

namespace tessary::test {
namespace {

using testing::IsSupersetOf;

constexpr Colour SELECTED_ROW = 0xABA064;

class LibraryPanel : public ConnectedApp {
protected:
    // Samples 35 pixels above the middle of the row's text, so that the row's background is read
    // and not a letter.
    Colour colourOfRow(const QString& name) { return screen.colourAt({560, screen.middleOf(name).y() - 35}); }
    bool isOut() { return screen.shows("@drillDown"); }
};

TEST_F(LibraryPanel, OpensOnTheActivePresetAndATappedRowGoesToTheAmp) {
    amp.send(hex("C0 2A"));
    clock.advance(1s);
    // Without this, front() below could be a message from before the tap. The tap on 45 must send
    // 0x2D, which is 45.
    amp.clearReceived();
    screen.openPanel("PRESET");
    EXPECT_NEAR(screen.middleOf("42").y(), 568, 2);
    EXPECT_EQ(colourOfRow("42"), SELECTED_ROW);

    screen.tap("45");
    EXPECT_EQ(colourOfRow("45"), SELECTED_ROW);
    EXPECT_NE(colourOfRow("42"), SELECTED_ROW);
    EXPECT_EQ(amp.received().front(), hex("C0 2D"));
    clock.advance(650ms);
    EXPECT_FALSE(isOut());
    EXPECT_TRUE(screen.shows("45"));
}

TEST_F(LibraryPanel, ScrollingChoosesNothingAndTheActiveRowOnlyClosesThePanel) {
    screen.openPanel("PRESET");
    for (const QString start : {"05", "@drillDown"}) {
        const QPointF from = screen.middleOf(start);
        screen.drag(from, from - QPointF(0, 12), 1s);
        clock.advance(1s);
    }
    EXPECT_TRUE(isOut());
    EXPECT_FALSE(screen.shows("SAVE PRESET"));

    screen.tap("Amber Chime");
    clock.advance(650ms);
    EXPECT_FALSE(isOut());
    EXPECT_THAT(amp.received(), IsEmpty());
}

TEST_F(LibraryPanel, TheRowsFollowTheAmpsNamesAndTheMode) {
    stop();
    amp.slot(7).setName("Renamed On Stage");
    // Slow answers let the panel open before slot 7 has been read, so its row has to change while
    // the panel is out.
    amp.faults.replyDelay = 300ms;
    start();
    clock.advance(2s);
    screen.openPanel("PRESET");
    ASSERT_FALSE(screen.shows("Renamed On Stage"));
    clock.advance(10s);
    EXPECT_TRUE(screen.shows("Renamed On Stage"));

    amp.switchOff();
    clock.advance(1s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({"LIBRARY", "Sunday Porch", "Main Stage"}));
}

TEST_F(LibraryPanel, AnArrowTappedJustAfterARowKeepsThePanelOutUnlessItIsSlidingShut) {
    screen.openPanel("PRESET");
    screen.tap("03");
    screen.tap("@drillDown");
    clock.advance(1s);
    EXPECT_TRUE(screen.shows("SAVE PRESET"));

    screen.tap("@fx_close");
    screen.press(screen.middleOf("@drillDown"));
    screen.release();
    EXPECT_FALSE(screen.shows("SAVE PRESET"));
}

} // namespace
} // namespace tessary::test
