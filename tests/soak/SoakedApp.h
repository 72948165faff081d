// The whole app with an amp and an account, for tests that maltreat it and then ask whether it still works.
#pragma once

#include "tests/soak/OtherPhone.h"
#include "tests/soak/StoredLibrary.h"
#include "tests/support/AppTest.h"
#include "tests/support/TestService.h"

namespace tessary::test {

inline constexpr const char* TOKEN = "/Token";
inline constexpr const char* UPLOAD = "/api/patches";
inline constexpr std::array SERVICE_PATHS{UPLOAD,
                                          TOKEN,
                                          "/api/patches/isSyncRequired",
                                          "/api/patches/syncCompletedOk",
                                          "/api/patches/resetToFactoryPresets",
                                          "/api/Account/RegisterUserFromDevice",
                                          "/api/ErrorLog/AddFromTessary"};

// It is no test of its own, so that the fuzzer can use it too.
class SoakedApp : public AppTest {
public:
    // Returns when the app has started, logged in and, on a phone, connected.
    explicit SoakedApp(HostKind hostKind, QSize size = {640, 1136});
    ~SoakedApp() override;

    using AppTest::amp, AppTest::app, AppTest::clock, AppTest::host, AppTest::hub, AppTest::phone,
        AppTest::rig, AppTest::runtime, AppTest::screen, AppTest::uncaughtErrors;

    bool isOnPhone() const { return host == HostKind::Android || host == HostKind::IOS; }
    DisplayStage& stage() { return app->window().stage(); }
    StoredLibrary storedLibrary() const;

    // The app exits, and starts again with the account's password stored.
    void relaunch();
    // Frames are only drawn here, because the window would draw them by the real time.
    void drawFrame();
    // Taps the topmost one if a finger can get at it.
    bool tapIfShown(const QString& what);
    // Presses the last button of each.
    void dismissAlerts();
    // Closes whatever is open, as a user would.
    void returnToMainScreen();
    // With the amp and the service well again: no error went uncaught, nothing is stuck on the screen, a
    // panel opens, a dial reaches the amp, a sync works and the library is whole.
    void expectStillWorks();

    TestService service{clock};
    OtherPhone otherPhone{clock, service.address()};
    // Three seconds long.
    const QString song;

private:
    void TestBody() override {}
    void waitUntilTheAmpIsRead();
    void expectDialWorks();
    void expectSyncWorks();
    void expectOnlyTheMainScreen();

    std::unique_ptr<QObject> _frameBlocker;
};

} // namespace tessary::test
