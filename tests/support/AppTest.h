// The bases of tests of the whole app, with its database, its native parts and the simulated amp.
#pragma once

#include "desktop/AmpRig.h"
#include "desktop/RunningApp.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/Screen.h"

namespace tessary {
class Hub;
}

namespace tessary::test {

// The app is not running until the test starts it. The amp is on and in reach.
class AppTest : public PlatformTest {
protected:
    explicit AppTest(HostKind hostKind = HostKind::Android, QSize size = {640, 1136})
        : PlatformTest(hostKind), host(hostKind), stageSize(size) {}

    // Returns when the library is on the screen; on Android the amp has not connected yet.
    void start();
    // Returns when all the amp's names are read and the screen is still. What the amp received is cleared.
    void startAndConnect();
    // The data folder, the secrets and the amp stay.
    void stop();
    void restart();

    Hub& hub();

    const HostKind host;
    QSize stageSize;
    MemorySecretStore secrets;
    AmpRig rig{runtime, host};
    SimulatedAmp& amp = *rig.simulatedAmp();
    std::optional<RunningApp> app;
    Screen screen{clock, phone};
};

// Running in library mode, with the amp switched off.
class LibraryApp : public AppTest {
protected:
    using AppTest::AppTest;
    void SetUp() override;
};

// Running in amp mode.
class ConnectedApp : public AppTest {
protected:
    using AppTest::AppTest;
    void SetUp() override;
};

} // namespace tessary::test
