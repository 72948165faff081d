/*
 * Runs the whole app against a simulated phone, amp and clock, and checks what holds outside any
 * one screen: errors thrown by touch handlers, the idle limit on keeping the phone awake, exit,
 * and quiet at rest. The tests act through touches, clock steps and runtime calls, then look at
 * the phone, the amp or the log table.
 */
#include "app/ControlPanel.h"
#include "tests/support/AppTest.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace tessary::test {
namespace {

TEST_F(LibraryApp, AnErrorInATouchHandlerIsLoggedOnceAndTheAppGoesOn) {
    auto* trap = app->root().addChild<TouchArea>(QRectF(0, 300, 50, 50));
    trap->addEventListener(DisplayObject::TOUCH, this, [](const Touch& touch) {
        // A tap comes here twice, on press and on release, so it yields one std::exception and one
        // thrown value that has no message.
        if (touch.began())
            throw std::runtime_error("broken string");
        throw 7;
    });

    screen.tap(QPointF(10, 310));
    screen.openPanel("MENU");
    EXPECT_FALSE(screen.shows("LIBRARY"));
    screen.play("background");

    SQLite::Database file(dataFolder.filePath("varnokDb.db").toStdString());
    // Joining the rows into one string catches a repeated entry as well as a missing one.
    EXPECT_EQ(file.execAndGet("SELECT group_concat(level || ': ' || message, '|') FROM log").getString(),
              "Critical: VarnokMobile.uncaughtErrorHandler() - broken string|"
              "Critical: VarnokMobile.uncaughtErrorHandler() - Unknown Error");
    EXPECT_EQ(file.execAndGet("SELECT count(*) FROM log WHERE data <> ''").getInt(), 0);
    uncaughtErrors.clear();
}

TEST_F(LibraryApp, TheScreenStaysAwakeUntilTheUserHasBeenAwayForTwentyMinutes) {
    EXPECT_TRUE(phone.executesInBackground());
    EXPECT_EQ(phone.fullScreenMode(), FullScreenMode::Immersive);

    clock.advance(1199s);
    EXPECT_TRUE(phone.keepsAwake());
    clock.advance(1s);
    EXPECT_FALSE(phone.keepsAwake());
    screen.tap(QPointF(5, 500));
    EXPECT_TRUE(phone.keepsAwake());
}

TEST_F(ConnectedApp, ExitingDisconnectsUnlessTheWindowRefusesToClose) {
    app->window().addEventListener(StageWindow::CLOSING, this,
                                   [](const Cancelable& closing) { closing.cancel(); });
    EXPECT_FALSE(runtime.exit());
    clock.settle();
    EXPECT_TRUE(amp.isConnected());

    app->window().removeEventListeners(this);
    EXPECT_TRUE(runtime.exit());
    clock.settle();
    EXPECT_FALSE(amp.isConnected());
}

TEST_F(ConnectedApp, NothingRunsOnAStillScreenButTheIdleWatch) {
    // The idle watch runs for twenty minutes, some of it already spent; a forgotten timer or
    // animation would be due far sooner.
    EXPECT_GT(clock.timeUntilNextCall(), 15min);
}

} // namespace
} // namespace tessary::test
