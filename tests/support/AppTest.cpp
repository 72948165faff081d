/*
 * Starts, stops and restarts the whole app within one test, settling the virtual clock after each
 * change so that queued work has run before the test goes on.
 */
#include "tests/support/AppTest.h"

#include "app/ControlPanel.h"

namespace tessary::test {
namespace {

// The names come in threes, five requests a second.
constexpr Duration TIME_TO_READ_THE_AMP = 12s;

} // namespace

void AppTest::start() {
    app.emplace(host, rig.audioRoutes(), secrets, stageSize);
    // Attached at each start, because a new app brings a new window.
    screen.attach(app->window(), &amp);
    clock.settle();
}

void AppTest::startAndConnect() {
    start();
    clock.advance(TIME_TO_READ_THE_AMP);
    amp.clearReceived();
}

void AppTest::stop() {
    runtime.exit();
    app.reset();
    clock.settle();
}

void AppTest::restart() {
    stop();
    start();
}

Hub& AppTest::hub() {
    return app->root().hub();
}

void LibraryApp::SetUp() {
    AppTest::SetUp();
    // Comes before start(), so that the app finds no amp to connect to.
    amp.switchOff();
    start();
}

void ConnectedApp::SetUp() {
    AppTest::SetUp();
    startAndConnect();
}

} // namespace tessary::test
