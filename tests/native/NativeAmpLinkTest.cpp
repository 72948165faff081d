/*
 * Calls the native link by function name, as the app does, with a simulated room as its transport.
 * The room holds a Bluetooth amp and a USB amp, which a test scans for, connects to and makes
 * send, while the link's event codes show what the app would hear. The Android and iOS dialects
 * differ in how they list amps, which names they accept for connecting and how they pass on MIDI
 * bytes, so a test names its dialect first.
 */
#include "tests/native/LinkTest.h"

namespace tessary::test {
namespace {

const Bytes GET_INFO = hex("F0 00 21 15 7F 7F 7F 10 F7");
const Bytes ENTER_BOOT_LOADER = hex("F0 00 21 15 7F 7F 7F 02 F7");
constexpr auto STAGE_UID = "02:3D:28:26:69:E6";

// Event codes carry MIDI bytes as text, one character per byte, so expected codes are built the
// same way. fromHex skips the blanks between the digits.
QString latin1(const char* digits) {
    return QString::fromLatin1(QByteArray::fromHex(digits));
}

class AmpLinkTest : public LinkTest {
protected:
    void scanFrom(Dialect dialect) {
        start(dialect, {&room});
        call("scanForAmps");
        ASSERT_THAT(events(), ElementsAre("[AmpsFound]2"));
    }

    // The target depends on the dialect: these tests give iOS the amp's name, but Android the uid
    // of a Bluetooth amp or the listed name of a USB one.
    void connectFrom(Dialect dialect, const QString& target) {
        scanFrom(dialect);
        call("connectToAmp", target);
        ASSERT_THAT(events(), ElementsAre("[AmpConnected]"));
    }

    SimulatedAmp& stage = room.addAmp();
    // The name contains ~ and ^, which separate fields and amps in Android's list, so there it has
    // to appear as Desk-Amp-2.
    SimulatedAmp& desk = room.addAmp({.name = "Desk~Amp^2", .bus = AmpBus::Usb, .usedForAudio = false});
};

TEST_F(AmpLinkTest, AndroidListsAmpsAsTextAndConnectsByUidOrUsbName) {
    scanFrom(Dialect::Android);
    EXPECT_EQ(ask("getAmpListString"),
              "ZARN Stage 50~02:3D:28:26:69:E6~BTLE^Desk-Amp-2~E0:9E:9C:2B:67:8C~USB");

    // On Android a Bluetooth amp isn't found by its name, so this attempt fails and the uid is
    // needed.
    call("connectToAmp", "ZARN Stage 50");
    EXPECT_THAT(events(), ElementsAre("[AmpConnectionFailed]"));
    call("connectToAmp", STAGE_UID);
    EXPECT_THAT(events(), ElementsAre("[AmpConnected]"));
    EXPECT_TRUE(stage.isConnected());

    // Connecting to another amp drops the first, and the app hears only the new connection, with
    // no AmpDisconnected in between.
    call("connectToAmp", "Desk-Amp-2");
    EXPECT_THAT(events(), ElementsAre("[AmpConnected]"));
    EXPECT_TRUE(desk.isConnected());
    EXPECT_FALSE(stage.isConnected());
}

TEST_F(AmpLinkTest, IOSListsRecordsAndTheAudioOutputsThatMatch) {
    scanFrom(Dialect::IOS);
    const auto records = std::get<std::vector<NativeRecord>>(call("getAmpList", "test"));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].alias, "net.orrindale.Amp");
    EXPECT_EQ(records[0].fields,
              (QVariantMap{{"name", "ZARN Stage 50"}, {"uid", STAGE_UID}, {"connectionType", "BTLE"}}));
    EXPECT_EQ(std::get<int>(link->call("getBluetoothStatus")), 1);

    EXPECT_EQ(ask("getAudioOutNames", "ZARN"), "ZARN Stage 50");
    // The name would match, but this amp isn't used for audio, so it is no audio output.
    EXPECT_EQ(ask("getAudioOutNames", "Desk"), "");
    stage.switchOff();
    EXPECT_EQ(ask("getAudioOutNames", "ZARN"), "");
}

TEST_F(AmpLinkTest, AnswersEachScanOnceEvenWithNothingToScan) {
    start(Dialect::Android, {});
    call("scanForAmps");
    // The second scan is asked for before the first has been answered, and each still gets its own
    // reply.
    call("scanForAmps");
    EXPECT_THAT(events(), ElementsAre("[AmpsFound]0", "[AmpsFound]0"));
    EXPECT_EQ(ask("getAmpListString"), "");
}

TEST_F(AmpLinkTest, ReportsEveryChangeOfTheConnection) {
    connectFrom(Dialect::IOS, "ZARN Stage 50");
    // Asking for the amp that is already connected is answered with AmpConnected again, so the app
    // isn't left waiting.
    call("connectToAmp", "ZARN Stage 50");
    EXPECT_THAT(events(), ElementsAre("[AmpConnected]"));

    call("disconnectFromAmp", "ZARN Stage 50");
    // Sent after the disconnect, so it must neither reach the amp nor raise an event.
    send(GET_INFO);
    EXPECT_THAT(events(), ElementsAre("[AmpDisconnected]"));
    EXPECT_FALSE(stage.isConnected());
    EXPECT_THAT(stage.received(), IsEmpty());

    call("connectToAmp", "ZARN Stage 50");
    // Half a control change, cut off by the power. The 127 sent after the reconnect would complete
    // it if the bytes were kept.
    stage.send({0xB0, 70});
    stage.switchOff();
    EXPECT_THAT(events(), ElementsAre("[AmpConnected]", "[AmpDisconnected]"));
    call("connectToAmp", "ZARN Stage 50");
    EXPECT_THAT(events(), ElementsAre("[AmpConnectionFailed]"));

    stage.switchOn();
    call("connectToAmp", "ZARN Stage 50");
    stage.send({127});
    EXPECT_THAT(events(), ElementsAre("[AmpConnected]")) << "Half a message doesn't outlive its connection";
}

TEST_F(AmpLinkTest, AndroidEscapesZeroBytes) {
    connectFrom(Dialect::Android, "Desk-Amp-2");
    desk.send(hex("C0 00 B0 46 5D F0 00 21 F7"));
    EXPECT_THAT(events(),
                ElementsAre("[MidiMsg]" + latin1("C0 C0 80"), "[MidiMsg]" + latin1("B0 46 5D"), "[SysEx]"));
    // A zero byte becomes C0 80, as in Java's modified UTF-8, and this holds for fetched payloads
    // as well as for event text. C0 00 therefore arrives as C0 C0 80.
    EXPECT_EQ(std::get<Bytes>(link->call("getSysExPayload")), hex("F0 C0 80 21 F7"));
}

TEST_F(AmpLinkTest, ABluetoothAmpIsHeardOnItsCharacteristicAndWrittenToAsAsked) {
    connectFrom(Dialect::IOS, "ZARN Stage 50");
    stage.send(hex("B0 46 00"));
    // iOS puts the characteristic's name before the bytes and leaves the zero byte as it is.
    EXPECT_THAT(events(), ElementsAre("[CharUpdate]NOTIFY:" + latin1("B0 46 00")));

    send(hex("C0 01"), true);
    send(hex("C0 02"), false);
    using Message = SimulatedAmp::Message;
    EXPECT_THAT(stage.receivedWithFlags(),
                ElementsAre(Message{hex("C0 01"), true}, Message{hex("C0 02"), false}));
}

TEST_F(AmpLinkTest, EachFetchGivesItsOwnEventsMessageWhateverWasSkipped) {
    connectFrom(Dialect::IOS, "ZARN Stage 50");
    // These two payloads are never fetched. They must not be handed out later in place of the
    // messages that follow.
    stage.send(hex("F0 01 F7 F0 02 F7"));
    EXPECT_THAT(events(), ElementsAre("[SysEx]", "[SysEx]"));

    std::vector<Bytes> fetched;
    // Fetching inside the listener ties each fetch to the event being delivered. callInPlace puts
    // its answer into the argument list, from where it is read.
    link->addEventListener(ExtensionContext::STATUS, this, [&] {
        NativeArguments arguments{Bytes()};
        link->callInPlace("getSysExPayload", arguments);
        fetched.push_back(std::get<Bytes>(arguments[0]));
    });
    stage.send(hex("F0 03 00 F7 F0 04 F7"));
    clock.settle();
    EXPECT_THAT(fetched, ElementsAre(hex("F0 03 00 F7"), hex("F0 04 F7")));
}

TEST_F(AmpLinkTest, FollowsTheAmpIntoItsBootLoaderAndKeepsThatLineForTheUpdate) {
    connectFrom(Dialect::IOS, "ZARN Stage 50");
    send(ENTER_BOOT_LOADER);
    EXPECT_THAT(events(), ElementsAre("[AmpDisconnected]"));
    clock.advance(1s);
    // The boot loader's connection is announced without a connect call, since the link was waiting
    // for it after the amp went away.
    EXPECT_THAT(events(), ElementsAre("[UsbConnectedBootloader]"));

    call("scanForAmps");
    // Only the desk amp is listed, as the other is in its boot loader. Connecting to the desk amp
    // is refused while the update needs the line, yet the SysEx reply below still gets through.
    EXPECT_THAT(events(), ElementsAre("[AmpsFound]1"));
    call("connectToAmp", "Desk~Amp^2");
    send(hex("F0 00 21 15 7F 7F 7F 20 01 01 01 01 00 00 03 F7"));
    EXPECT_THAT(events(), ElementsAre("[AmpConnectionFailed]", "[SysEx]"));

    // Takes the amp out of its boot loader. The line closes, and the next scan finds both amps
    // again.
    send(hex("F0 00 21 15 7F 7F 7F 01 F7"));
    clock.advance(1s);
    call("scanForAmps");
    EXPECT_THAT(events(), ElementsAre("[AmpDisconnected]", "[AmpsFound]2"));
}

TEST_F(AmpLinkTest, GivesUpOnABootLoaderThatNeverComes) {
    connectFrom(Dialect::IOS, "ZARN Stage 50");
    send(ENTER_BOOT_LOADER);
    stage.switchOff();
    // By now the link has stopped waiting. The USB device added next must not be taken for the
    // boot loader, so no event may follow the disconnection.
    clock.advance(31s);
    room.addAmp({.name = "Keyboard", .bus = AmpBus::Usb});
    clock.advance(1s);
    EXPECT_THAT(events(), ElementsAre("[AmpDisconnected]"));
}

} // namespace
} // namespace tessary::test
