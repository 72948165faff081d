#include "core/constants.h"
#include "hub/Hub.h"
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
    EXPECT_FALSE(screen.shows("Amps Detected:"));
}

TEST_F(MenuPanelApp, TwoFingersOnARowOpenOneScreen) {
    start();
    screen.openPanel("MENU");
    const QPointF row = screen.middleOf("MY KESTRANE");
    DisplayStage& stage = app->window().stage();
    stage.processTouch(1, TouchPhase::Began, row);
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
    EXPECT_EQ(screen.texts().count("!"), 2);
    hub().dispatchEvent(EVENT_NO_CONFLICTS_REMAINING);
    EXPECT_EQ(screen.texts().count("!"), 0);
}

} // namespace
} // namespace tessary::test
