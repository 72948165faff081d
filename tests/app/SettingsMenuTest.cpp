/*
 * Checks the menu panel and the screens that open from its rows: the connection and version texts,
 * touches, marks, and how things lie on the stage. The tests look for texts or read the colour of
 * single pixels. Some start the app already connected, while others call start() alone to see the
 * time before a connection or to do without an amp.
 */
#include "core/constants.h"
#include "hub/Hub.h"
#include "screens/Menus/TitleBar.h"
#include "screens/ThemeConstants.h"
#include "tests/support/AppTest.h"

namespace tessary::test {
namespace {

using testing::Contains;
using testing::UnorderedElementsAre;

using MenuPanelApp = AppTest;

TEST_F(MenuPanelApp, ShowsTheConnectionAndTheVersionsForAsLongAsTheAmpIsThere) {
    const QString appVersion = "Kestrane Tessary - Version " + Runtime::appVersion();
    startAndConnect();
    screen.openPanel("MENU");
    EXPECT_THAT(screen.texts(), Contains("Connected to ZARN Stage 50 via BTLE"));
    EXPECT_THAT(screen.texts().filter("Version"),
                UnorderedElementsAre("Amp Firmware - Version 1.4", "Amp DSP - Version 1.1",
                                     "Amp Bluetooth - Version 2.5", appVersion));

    amp.switchOff();
    EXPECT_THAT(screen.texts(), Contains("Not Connected"));
    // The amp's three versions go with the connection; the app's own stays.
    EXPECT_THAT(screen.texts().filter("Version"), ElementsAre(appVersion));
}

TEST_F(MenuPanelApp, AnAmpOnUsbGoesByItsFamilyName) {
    amp.identity.bus = AmpBus::Usb;
    startAndConnect();
    screen.openPanel("MENU");
    EXPECT_THAT(screen.texts(), Contains("Connected to ZARN via USB"));
}

TEST_F(MenuPanelApp, OpeningItDoesNotStopAnAutomaticConnectionThatIsWaiting) {
    start();
    // The connection must still be pending here, or the test would not show that opening the menu
    // leaves it alone.
    ASSERT_FALSE(hub().isConnectedToAmp());
    screen.openPanel("MENU");
    clock.advance(2s);
    EXPECT_THAT(screen.texts(), Contains("Connected to ZARN Stage 50 via BTLE"));
}

TEST_F(MenuPanelApp, TheConnectionScreenOpensFromItsRowAndClosesWithThePanel) {
    startAndConnect();
    screen.openPanel("MENU");
    screen.tap("Connected to ZARN Stage 50 via BTLE");
    EXPECT_TRUE(screen.shows("Amps Detected:"));
    screen.closePanel();
    screen.openPanel("MENU");
    // The panel must come back with its rows, not with the screen that was open when it closed.
    EXPECT_FALSE(screen.shows("Amps Detected:"));
}

TEST_F(MenuPanelApp, TwoFingersOnARowOpenOneScreen) {
    start();
    screen.openPanel("MENU");
    const QPointF row = screen.middleOf("MY KESTRANE");
    DisplayStage& stage = app->window().stage();
    stage.processTouch(1, TouchPhase::Began, row);
    // Both fingers are down on the same row before either lifts, so each release could count as a
    // tap. A second screen would show as a second "LOGIN".
    stage.processTouch(2, TouchPhase::Began, row + QPointF(40, 0));
    stage.processTouch(1, TouchPhase::Ended, row);
    stage.processTouch(2, TouchPhase::Ended, row + QPointF(40, 0));
    clock.advance(1s);
    EXPECT_EQ(screen.texts().count("LOGIN"), 1);
}

TEST_F(MenuPanelApp, AnAmpsRowIsInsetOnEverySide) {
    constexpr Colour LIST = 0x06171B;
    constexpr Colour ROW = 0x113F49;
    startAndConnect();
    screen.openPanel("MENU");
    screen.tap("Connected to ZARN Stage 50 via BTLE");
    clock.advance(5s);
    const QRectF name = screen.boundsOf("ZARN Stage 50");
    // The row itself runs from 83 to 628.
    for (const double x : {85, 626})
        EXPECT_EQ(screen.colourAt({x, name.center().y()}), LIST) << x;
    for (const double x : {89, 622})
        EXPECT_EQ(screen.colourAt({x, name.center().y()}), ROW) << x;
}

TEST_F(MenuPanelApp, TheTabAndTheProfileRowAreMarkedWhileTheAccountNeedsAttention) {
    start();
    screen.openPanel("MENU");
    // One mark is on the tab and one on the profile row; a single event has to clear both.
    EXPECT_EQ(screen.texts().count("!"), 2);
    hub().dispatchEvent(EVENT_NO_CONFLICTS_REMAINING);
    EXPECT_EQ(screen.texts().count("!"), 0);
}

class MenuScreensOnEachStage : public AppTest {};

// The screens lie 5 design pixels in, which falls between pixels at the last two of these sizes.
TEST_F(MenuScreensOnEachStage, EachScreenLiesOnWholePixels) {
    // At 1080 wide the scale is 1080 / 640 = 1.6875, so 5 design pixels become 8.4375; at 480 wide
    // they become 3.75. Both need rounding to a whole pixel.
    struct Case {
        QSize stage;
        // The top left corner of the icon's box in the screen's header.
        QPoint headerIcon;
    };
    amp.switchOff();
    for (const Case each :
         {Case{{640, 1136}, {83, 109}}, {{1080, 1920}, {143, 183}}, {{480, 800}, {59, 81}}}) {
        SCOPED_TRACE(each.stage.width());
        // The size has to be set before start(), and stop() ends each round so that the next can
        // start on another stage.
        stageSize = each.stage;
        start();
        screen.openPanel("MENU");
        for (const QString row : {"ZARN", "TUNER", "HELP"}) {
            SCOPED_TRACE(row.toStdString());
            screen.tap(row);
            clock.advance(400ms);

            // A crisp box: no blend at its corner, inside or out.
            const QPoint icon = each.headerIcon;
            EXPECT_EQ(screen.colourAt(icon), TitleBar::ICON_BACKGROUND_COLOUR);
            // The pixels just left of the corner and just above it must have the plain menu
            // colour. A box lying between pixels would blend the two colours here.
            EXPECT_EQ(screen.colourAt(icon - QPoint(1, 0)), SETTINGS_MENU_BG_COLOUR);
            EXPECT_EQ(screen.colourAt(icon - QPoint(0, 1)), SETTINGS_MENU_BG_COLOUR);
            // The screen covers the rows, so it is closed before the next row is tapped.
            screen.tap("@fx_close");
            clock.advance(400ms);
        }
        stop();
    }
}

} // namespace
} // namespace tessary::test
