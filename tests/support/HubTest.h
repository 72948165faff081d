// The base of tests of the hub: the real database and amp link, simulated amps, and a screen that only
// records.
#pragma once

#include "core/objects/DeviceInfo.h"
#include "desktop/AmpRig.h"
#include "hub/Hub.h"
#include "native/songpicker/AndroidSongPicker.h"
#include "services/amplink/VarnokANE.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/Hex.h"
#include "tests/support/RecordingScreen.h"

namespace tessary::test {

// `sysEx("72 01 05")`: the app's frame around a command and its data.
Bytes sysEx(const QByteArray& commandAndData);

class HubTest : public PlatformTest {
protected:
    explicit HubTest(HostKind host = HostKind::Android);

    // Starts the app, afresh if it was running, and lets everything load and the first scan end.
    void start();
    // Starts the app, lets it connect and read all that it wants to, and forgets what was sent on the way.
    void startConnected();
    // The same, and then presses the mode button.
    void startConnectedInLibraryMode();

    // A status event as the native side would send it.
    void linkReports(const QString& code);
    // Bytes from the amp that the amp itself knows nothing of, in one event.
    void midiArrives(const Bytes& bytes);
    // What the amp has been sent since the last call.
    std::vector<Bytes> takeSent();
    // The error log, once it has been written, as "level|message".
    QStringList storedLog();

    Parameter& parameter(const Stage& stage, const QString& name);

    MemorySecretStore secrets;
    SecureLocalSettings secureSettings{secrets};
    AmpRig rig;
    // On, paired and used for audio: "ZARN Stage 50", over Bluetooth.
    SimulatedAmp& amp = rig.room().addAmp();
    AndroidSongPicker songPicker{phone, rig.audioRoutes()};
    VarnokANE ane;
    RecordingScreen screen;
    std::unique_ptr<Hub> hub;
    // The names of the hub's scan, connection and firmware events, in order.
    QStringList events;
};

class OnBothPhones : public HubTest, public testing::WithParamInterface<HostKind> {
protected:
    OnBothPhones() : HubTest(GetParam()) {}

    static bool onAndroid() { return GetParam() == HostKind::Android; }
};

#define INSTANTIATE_ON_BOTH_PHONES(Suite)                                                                    \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(HostKind::Android, HostKind::IOS),                     \
                             [](const auto& host) { return host.index == 0 ? "Android" : "IOS"; })

} // namespace tessary::test
