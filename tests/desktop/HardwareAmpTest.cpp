/*
 * Runs the whole app against a simulated amp through the hardware link, first over MIDI ports on a
 * JACK server, then over Bluetooth LE on a mock BlueZ. The fixtures build the simulated
 * surroundings and the link before the Hub, and drop the Hub first. Two kinds of time are at work:
 * the app's clock moves only when a test advances it, while ports and bus work in real time, so
 * the tests poll for a result instead of expecting it at once. What the Hub reports is then
 * compared with what the amp holds.
 */
#include "services/nativeextensions/SongPicker.h"
#include "tests/support/Eventually.h"
#include "tests/support/HubTest.h"
#include "tests/support/JackServer.h"
#include "tests/support/MockBluez.h"

namespace tessary::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::Le;

constexpr auto AMP_ADDRESS = "AA:BB:CC:DD:EE:01";

// The app as `--amp hardware` runs it.
class HardwareTest : public HubTest {
protected:
    using HubTest::HubTest;

    // Lets the app's time run while the ports and the bus take theirs.
    bool comesTrue(const std::function<bool()>& condition) {
        // Each poll moves the app's clock by 20 ms before it looks, so the app's own timeouts and
        // repeats go on while the test waits. A condition that is true already still costs one
        // step.
        return eventually([&] {
            clock.advance(20ms);
            return condition();
        });
    }

    // The names are read after the presets.
    bool connectsAndReadsTheNames() {
        // The order matters: slot 5 is looked at only once the amp is connected. Its name stands
        // for the names as a whole, and only the start is compared because names can carry
        // padding.
        return comesTrue(
            [&] { return hub->isConnectedToAmp() && hub->zarnPatches()[5]->name().startsWith("Glassy"); });
    }
};

// With the simulated amp behind real MIDI ports.
class HardwareAmp : public HardwareTest {
protected:
    // Built in the constructor's body, when the server, the cable and the rig below exist already.
    HardwareAmp() { hub = std::make_unique<Hub>(screen, hardwareLink); }
    // The base class owns hub and would destroy it after this class's members, so it is dropped
    // here, while the link it was built on still lives.
    ~HardwareAmp() override { hub.reset(); }

    // Declared first, so that it is up before the cable and the rig and goes after them.
    JackServer server;
    // Optional, so that a test can pull the cable with reset() and plug it in again with
    // emplace().
    std::optional<JackCable> cable{std::in_place, amp, "ZARN Studio"};
    AmpRig hardware{runtime, HostKind::Android, {AmpChoice::Kind::Hardware}};
    VarnokANE hardwareLink;
};

TEST_F(HardwareAmp, TheAppConnectsReadsStoresAndNoticesTheAmpLeavingAndReturning) {
    ASSERT_TRUE(connectsAndReadsTheNames());
    EXPECT_EQ(hub->activePatch()->name().trimmed(), "Amber Chime");
    EXPECT_EQ(hub->connectedAmp()->name, "ZARN Studio");
    EXPECT_EQ(hub->connectedAmp()->connectionType, "USB");

    amp.send({0xB0, 118, 0});
    ASSERT_TRUE(comesTrue([&] { return hub->activePatch()->isDirty(); }));
    // The edit was made on the amp, so it has to reach the app and come back in the store to be
    // found in slot 42.
    hub->savePatch({.editedPatch = hub->activePatch(), .title = "By Cable", .ampSlot = 42}, {});
    ASSERT_TRUE(comesTrue([&] { return amp.slot(42).name() == "By Cable"; }));
    EXPECT_EQ(amp.slot(42).control(118), 0);
    // A value that nobody touched has to travel with the store as well, here from slot 0 to slot
    // 42.
    EXPECT_EQ(amp.slot(42).delayTime(), amp.slot(0).delayTime());

    cable.reset();
    ASSERT_TRUE(comesTrue([&] { return !hub->isConnectedToAmp(); }));
    EXPECT_EQ(hub->patchMode(), PatchMode::TESSARY);

    cable.emplace(amp, "ZARN Studio");
    // Nothing in the test asks for the mode: the app goes back to the amp's presets by itself once
    // the port is there again.
    EXPECT_TRUE(comesTrue([&] { return hub->patchMode() == PatchMode::ZARN; }));
}

// With the simulated amp on Bluetooth LE, reached through Qt Bluetooth's own calls and a BlueZ on a bus of
// the test's own. Whether the phone is paired with the amp is asked of that BlueZ too.
class BluetoothHardwareAmp : public HardwareTest {
protected:
    // The same host goes to the base class and to the rig, so that the app and its link agree on
    // the phone they run on.
    explicit BluetoothHardwareAmp(HostKind host = HostKind::Android)
        : HardwareTest(host), hardware(runtime, host, {AmpChoice::Kind::Hardware}) {
        runtime.registerExtension(SongPicker::EXTENSION_ID, pairings);
        // Keeps the code up to its first closing bracket, which section() cuts off and the lambda
        // puts back: "[CharUpdate]8B00..." becomes "[CharUpdate]". The payload would make the
        // events awkward to compare.
        hardware.link().addEventListener(ExtensionContext::STATUS, this, [this](const StatusEvent& event) {
            linkEvents << event.code.section(']', 0, 0) + ']';
        });
        // Two devices that are no amp, one named and one nameless, for the app to leave out of its
        // list.
        bluez.addDevice("Doorbell", "11:22:33:44:55:66");
        bluez.addDevice("", "11:22:33:44:55:77");
    }
    ~BluetoothHardwareAmp() override { hub.reset(); }

    // Apart from the constructor, so that a test can first decide what is on the bus and how the
    // amp behaves there.
    void start() { hub = std::make_unique<Hub>(screen, hardwareLink); }

    void startConnected() {
        bluez.addAmp(amp, AMP_ADDRESS);
        start();
        ASSERT_TRUE(connectsAndReadsTheNames());
        // Throws away the lengths written during the connection, so that a later call returns only
        // those of the test's own traffic.
        bluez.takeWriteLengths();
    }

    // No MIDI system of the machine's is looked at for USB amps.
    QString midi = isolateMidi();
    // Declared before the rig, so that the bus is there when the link is built.
    MockBluez bluez;
    AmpRig hardware;
    // Takes the rig's audio routes, so it has to come after hardware.
    AndroidSongPicker pairings{phone, hardware.audioRoutes()};
    VarnokANE hardwareLink;
    // The types of the link's events, such as "[AmpConnected]".
    QStringList linkEvents;
};

TEST_F(BluetoothHardwareAmp, TheAppListsOnlyTheAmpConnectsAndReadsDumpsThatArriveInPieces) {
    startConnected();
    // Three devices are on the bus, and one is listed.
    ASSERT_EQ(hub->ampsDetected().size(), 1);
    EXPECT_EQ(hub->ampsDetected()[0].name, "ZARN Stage 50");
    EXPECT_EQ(hub->ampsDetected()[0].uid, AMP_ADDRESS);
    EXPECT_EQ(hub->connectedAmp()->connectionType, "BTLE");
    EXPECT_EQ(hub->connectedAmpInfo()->FirmwareVersionString(), "1.4");
    EXPECT_EQ(hub->connectedAmpInfo()->BluetoothVersionString(), "2.5");
    EXPECT_EQ(hub->activePatch()->name().trimmed(), "Amber Chime");

    amp.send({0xB0, 118, 0});
    ASSERT_TRUE(comesTrue([&] { return hub->activePatch()->isDirty(); }));
    hub->savePatch({.editedPatch = hub->activePatch(), .title = "By Radio", .ampSlot = 42}, {});
    ASSERT_TRUE(comesTrue([&] { return amp.slot(42).name() == "By Radio"; }));
    EXPECT_EQ(amp.slot(42).control(118), 0);
    const std::vector<std::size_t> pieces = bluez.takeWriteLengths();
    EXPECT_THAT(pieces, Each(Le(20)));
    // Each() also holds for an empty list. This line proves that something was written and that a
    // piece was filled up to the 20 bytes, so the limit was really reached.
    EXPECT_THAT(pieces, Contains(20));
}

TEST_F(BluetoothHardwareAmp, AnAmpThatGoesOutOfRangeIsDisconnected) {
    startConnected();
    bluez.vanish(AMP_ADDRESS);
    ASSERT_TRUE(comesTrue([&] { return !hub->isConnectedToAmp(); }));
    EXPECT_THAT(linkEvents, Contains("[AmpDisconnected]"));
    EXPECT_EQ(hub->patchMode(), PatchMode::TESSARY);
}

TEST_F(BluetoothHardwareAmp, SwitchingBluetoothOffDisconnectsAndSwitchingItOnFindsTheAmpAgain) {
    startConnected();
    bluez.setPowered(false);
    ASSERT_TRUE(comesTrue([&] { return !hub->isConnectedToAmp(); }));
    EXPECT_THAT(linkEvents, Contains("[AmpDisconnected]"));

    // Forgets the events of the disconnection, so that what follows can only come from the time
    // when Bluetooth is off.
    linkEvents.clear();
    clock.advance(10s);
    // The search still reports while the adapter is off, but with an empty list.
    EXPECT_THAT(linkEvents, Contains("[AmpsFound]"));
    EXPECT_THAT(hub->ampsDetected(), IsEmpty());

    bluez.setPowered(true);
    EXPECT_TRUE(comesTrue([&] { return hub->patchMode() == PatchMode::ZARN; }));
}

TEST_F(BluetoothHardwareAmp, AnAmpThatNeverAnswersFailsTheConnectionAndIsLetGo) {
    // With false the amp can be found and linked, but it doesn't answer.
    bluez.addAmp(amp, AMP_ADDRESS, false);
    start();
    // The 15 s have to start once the link stands. Otherwise they could pass while the app is
    // still looking for the amp.
    ASSERT_TRUE(comesTrue([&] { return bluez.isLinked(AMP_ADDRESS); }));
    clock.advance(15s);
    EXPECT_THAT(linkEvents, Contains("[AmpConnectionFailed]"));
    EXPECT_FALSE(hub->isConnectedToAmp());
    EXPECT_EQ(hub->patchMode(), PatchMode::TESSARY);
    // Letting go takes the bus real time, so this is polled, unlike the checks above.
    EXPECT_TRUE(comesTrue([&] { return !bluez.isLinked(AMP_ADDRESS); }));
}

// An iPhone asks for the status of Bluetooth.
class BluetoothHardwareAmpOnIPhone : public BluetoothHardwareAmp {
protected:
    BluetoothHardwareAmpOnIPhone() : BluetoothHardwareAmp(HostKind::IOS) {}
};

TEST_F(BluetoothHardwareAmpOnIPhone, TheBluetoothStatusIsTheAdapters) {
    start();
    EXPECT_EQ(hardwareLink.getBluetoothStatus(), BluetoothStatus::POWERED_ON);
    bluez.setPowered(false);
    // The app's clock doesn't move between the switch and the question, so the status can't wait
    // for a later poll of the app's.
    EXPECT_EQ(hardwareLink.getBluetoothStatus(), BluetoothStatus::POWERED_OFF);
    bluez.setPowered(true);
    EXPECT_EQ(hardwareLink.getBluetoothStatus(), BluetoothStatus::POWERED_ON);
}

} // namespace
} // namespace tessary::test
