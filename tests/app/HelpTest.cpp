#include "screens/Help.h"

#include "screens/ThemeConstants.h"
#include "tests/support/AppTest.h"

namespace tessary::test {
namespace {

class HelpTopics : public LibraryApp {
protected:
    void SetUp() override {
        LibraryApp::SetUp();
        screen.openPanel("MENU");
        screen.tap("HELP");
    }

    // Where the HELP screen puts it: beside the MENU tab, out to the stage's right edge.
    void open(const HelpItem& topic) {
        Help::loadHelp(DisplayStage::current(), topic, -69, 69);
        clock.advance(100ms);
    }

    void swipe(double distance, Duration rest = 300ms) {
        screen.drag({320, 600}, {320 + distance, 600}, 50ms);
        clock.advance(rest);
    }

    // The pages on the screen and the four dots, such as "01 .o..".
    QString state() {
        QString text;
        for (const QString page : {"00", "01", "02", "03"})
            text += screen.shows("@" + page) ? page + " " : "";
        for (const int x : {315, 341, 367, 393})
            text += screen.colourAt({1.0 * x, 1094}) == 0xE5E5E5 ? 'o' : '.';
        return text;
    }
};

TEST_F(HelpTopics, EachTitleStandsTwentyInAndTwentyFourDownInItsRow) {
    constexpr Colour BAR = 0x0D2F37;
    const QRectF first = screen.boundsOf("Getting Connected");
    EXPECT_EQ(first.topLeft(), QPointF(103, 227));
    EXPECT_EQ(screen.boundsOf("Using Presets").topLeft(), QPointF(103, 329));
    EXPECT_NE(screen.colourAt({first.left(), first.top() - 20}), BAR);
    EXPECT_EQ(screen.colourAt({first.left(), first.top() - 18}), BAR);
    EXPECT_NE(screen.colourAt({first.left() - 21, first.top() + 10}), BAR);
    EXPECT_EQ(screen.colourAt({first.left() - 19, first.top() + 10}), BAR);
}

TEST_F(HelpTopics, BothPageThroughToTheirEnds) {
    for (const char* title : {"Getting Connected", "Using Presets"}) {
        screen.tap(title);
        EXPECT_TRUE(screen.shows("Loading..."));
        clock.advance(100ms);

        QStringList states;
        for (const int distance : {200, -200, -200, -200, -200, 200}) {
            swipe(distance);
            states << state();
        }
        EXPECT_THAT(states, ElementsAre("00 o...", "01 .o..", "02 ..o.", "03 ...o", "03 ...o", "02 ..o."));

        screen.tap("@fx_close");
        EXPECT_FALSE(screen.shows("@02"));
    }
    screen.tap("@fx_close");
    EXPECT_FALSE(screen.shows("Using Presets"));
}

TEST_F(HelpTopics, ASwipeMustPassTwentyPixelsAndTheDotWaitsForItsSlide) {
    open({"CONNECT", "Capitals", 0, 4});
    swipe(-20);
    EXPECT_EQ(state(), "00 o...");
    swipe(-21, 100ms);
    EXPECT_EQ(state(), "00 01 o...");

    // Faster than the pages slide
    swipe(-100, 0ms);
    swipe(-100, 0ms);
    swipe(100);
    EXPECT_EQ(state(), "02 ..o.");
}

TEST_F(HelpTopics, TheMenuTabDragsThePanelShutOverAnOpenTopicAndTakesItAway) {
    screen.tap("Getting Connected");
    clock.advance(100ms);
    const QPointF tab = screen.middleOf("MENU");
    screen.drag(tab, tab + QPointF(300, 0));
    clock.advance(1s);
    EXPECT_EQ(screen.boundsOf("MENU").left(), 580);
    EXPECT_FALSE(Help::isActive());

    // As if the HELP screen had been closed: the menu's rows, and no pager waiting behind them.
    screen.openPanel("MENU");
    EXPECT_TRUE(screen.shows("TUNER"));
    EXPECT_FALSE(screen.shows("Getting Connected"));
    EXPECT_FALSE(screen.shows("@00"));
}

TEST_F(HelpTopics, ATouchThatWandersOpensNothing) {
    const QPointF row = screen.middleOf("Using Presets");
    screen.drag(row, row + QPointF(10, 0));
    EXPECT_FALSE(Help::isActive());
    screen.drag(row, row + QPointF(9, 0));
    EXPECT_TRUE(Help::isActive());

    // Closed before its pages are built
    screen.tap("@fx_close");
    clock.advance(1s);
    EXPECT_FALSE(screen.shows("@00"));
}

TEST_F(HelpTopics, AMissingPageShowsTheLogoAndAMissingAtlasAnAlert) {
    open({"main", "No Pages", 0, 1});
    EXPECT_EQ(screen.boundsOf("@Kestrane_Logo"), QRectF(69, 529, 571, 114));

    open({"effects", "Effects", 0, 2});
    EXPECT_FALSE(screen.shows("No Pages"));
    EXPECT_TRUE(screen.shows("'Effects' help not found."));
    EXPECT_TRUE(screen.shows("Loading..."));
}

class HelpOnEachStage : public AppTest {};

// The scaled offsets fall between pixels at the last two of these sizes: 5 x 1.6875 and 5 x 0.75.
TEST_F(HelpOnEachStage, ATopicLiesOnWholePixelsAndItsPagesReachTheStagesEdge) {
    struct Case {
        QSize stage;
        // The pager's first column, and the first row of its pages.
        QPoint pagesTopLeft;
        QPoint firstDotTopLeft;
    };
    constexpr Colour LIGHT_DOT = 0xE5E5E5;
    amp.switchOff();
    for (const Case each : {Case{{640, 1136}, {69, 120}, {311, 1089}},
                            {{1080, 1920}, {120, 203}, {531, 1844}},
                            {{480, 800}, {49, 90}, {230, 764}}}) {
        SCOPED_TRACE(each.stage.width());
        stageSize = each.stage;
        start();
        screen.openPanel("MENU");
        screen.tap("HELP");
        screen.tap("Getting Connected");
        clock.advance(400ms);

        // The page's black band above its picture, from the pager's first column to the stage's last.
        const QPoint pages = each.pagesTopLeft;
        EXPECT_EQ(screen.colourAt(pages), BLACK);
        EXPECT_EQ(screen.colourAt({each.stage.width() - 1.0, 1.0 * pages.y()}), BLACK);
        EXPECT_NE(screen.colourAt(pages - QPoint(1, 0)), BLACK);
        EXPECT_EQ(screen.colourAt(pages - QPoint(0, 1)), SETTINGS_MENU_BG_COLOUR);

        // A crisp dot: no blend at any of its corners, inside or out.
        const QRect dot(each.firstDotTopLeft, QSize(10, 10));
        for (const QPoint corner : {dot.topLeft(), dot.bottomRight()})
            EXPECT_EQ(screen.colourAt(corner), LIGHT_DOT);
        for (const QPoint corner : {dot.topLeft() - QPoint(1, 1), dot.bottomRight() + QPoint(1, 1)})
            EXPECT_EQ(screen.colourAt(corner), SETTINGS_MENU_BG_COLOUR);
        stop();
    }
}

} // namespace
} // namespace tessary::test
