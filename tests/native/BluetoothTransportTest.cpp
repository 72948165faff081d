/*
 * Runs the Bluetooth transport inside the native link, with a fake radio and a fake peripheral in
 * place of hardware. Calls enter through the link, the fakes dispatch the events a real adapter
 * would raise, and the outcome is read as the link's event codes or as the writes the peripheral
 * noted. Time moves only through the test clock, which lets the scan, connection and write
 * timeouts be checked exactly.
 */
#include "native/amplink/bluetooth/BluetoothTransport.h"

#include "tests/native/LinkTest.h"

namespace tessary::test {
namespace {

// Enters itself in the radio's pointer when made and clears that pointer when destroyed, so a null
// pointer means that the transport has let go of the connection. One must be gone before the next
// is made, or its destructor would clear the pointer to the newer one.
struct FakePeripheral : BluetoothPeripheral {
    explicit FakePeripheral(FakePeripheral*& slot) : _slot(slot) { _slot = this; }
    ~FakePeripheral() override { _slot = nullptr; }

    // So small that even a five-byte message has to be cut in two.
    std::size_t maxWriteLength() const override { return 4; }
    void write(const QString& characteristic, ByteSpan bytes, bool withResponse) override {
        // Ties the response flag to the characteristic: confirmed writes go to CONFIRMED, others
        // to QUICK, the names given to the link in initNative.
        EXPECT_EQ(withResponse, characteristic == "CONFIRMED");
        _writes << characteristic + ' ' +
                       QByteArrayView(bytes.data(), std::ssize(bytes)).toByteArray().toHex();
    }
    QStringList writes() { return std::exchange(_writes, {}); }

private:
    FakePeripheral*& _slot;
    QStringList _writes;
};

struct FakeRadio : BluetoothRadio {
    BluetoothState state() override { return adapter; }
    void startDiscovery() override { discovering = true; }
    void stopDiscovery() override { discovering = false; }
    std::unique_ptr<BluetoothPeripheral> connect(const QString& uid,
                                                 const BluetoothProfile& profile) override {
        EXPECT_EQ(uid + ' ' + profile.service + ' ' + profile.notify, "AA:01 SERVICE NOTIFY");
        return std::make_unique<FakePeripheral>(peripheral);
    }
    void see(const QString& name, const QString& uid) {
        dispatchEvent(DISCOVERED, {name, uid, AmpBus::BluetoothLe});
    }

    BluetoothState adapter = BluetoothState::PoweredOn;
    bool discovering = false;
    FakePeripheral* peripheral = nullptr;
};

class BluetoothAmp : public LinkTest {
protected:
    BluetoothAmp() { start(Dialect::Android, {&transport}); }

    // Goes as far as the radio's connect call and stops before READY, so that a test can let the
    // attempt succeed, fail or time out. The three seconds are the length of a scan, after which
    // the amp is listed.
    FakePeripheral& attempt() {
        call("scanForAmps");
        radio.see("ZARN 1", "AA:01");
        clock.advance(3s);
        call("connectToAmp", "AA:01");
        EXPECT_THAT(events(), ElementsAre("[AmpsFound]1"));
        return *radio.peripheral;
    }

    FakePeripheral& connect() {
        attempt().dispatchEvent(BluetoothPeripheral::READY);
        EXPECT_THAT(events(), ElementsAre("[AmpConnected]"));
        return *radio.peripheral;
    }

    // The transport owns the radio through its unique_ptr; this reference only lets tests reach
    // it, and must come first because the transport is built from it.
    FakeRadio& radio = *new FakeRadio;
    BluetoothTransport transport{std::unique_ptr<BluetoothRadio>(&radio)};
};

TEST_F(BluetoothAmp, AScanEndsInTimeAndListsEachAmpOnce) {
    call("scanForAmps");
    // A sighting without a name is not listed, but it must not keep the same uid from being listed
    // once its name is seen.
    radio.see("", "AA:01");
    radio.see("Doorbell", "AA:02");
    radio.see("ZARN 1", "AA:01");
    radio.see("ZARN 1", "AA:01");
    clock.advance(2999ms);
    EXPECT_THAT(events(), IsEmpty());
    clock.advance(1ms);
    EXPECT_THAT(events(), ElementsAre("[AmpsFound]1"));
    EXPECT_EQ(ask("getAmpListString"), "ZARN 1~AA:01~BTLE");
    EXPECT_FALSE(radio.discovering);
}

TEST_F(BluetoothAmp, AScanThatCannotRunStillAnswersOnce) {
    testing::internal::CaptureStderr();
    call("scanForAmps");
    radio.dispatchEvent(BluetoothRadio::DISCOVERY_FAILED, "no permission");
    EXPECT_THAT(events(), ElementsAre("[AmpsFound]0"));

    radio.adapter = BluetoothState::PoweredOff;
    // Each scan is answered, while the reason is printed for the first one only, as the two lines
    // of captured output show.
    for (int scan = 0; scan < 2; ++scan) {
        call("scanForAmps");
        EXPECT_THAT(events(), ElementsAre("[AmpsFound]0"));
    }
    clock.advance(1min);
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "No Bluetooth amp can be found: no permission\n"
              "No Bluetooth amp can be found: Bluetooth is switched off\n");
}

TEST_F(BluetoothAmp, TheConnectedAmpStaysListedThoughItNoLongerAdvertises) {
    connect();
    call("scanForAmps");
    clock.advance(1min);
    EXPECT_THAT(events(), ElementsAre("[AmpsFound]1"));
}

TEST_F(BluetoothAmp, WritesAreCutToTheLinkAndWaitTheirTurn) {
    FakePeripheral& amp = connect();
    send(hex("F0 01 02 03 F7"), false);
    send(hex("F0 11 12 13 14 F7"), true);
    send(hex("B0 46 7F"), false);
    // Unconfirmed pieces leave at once: five bytes go as 4 + 1. Of the confirmed message, 4 + 2,
    // the second piece waits for the first to be confirmed. The last message needs no confirmation
    // but still queues behind it, so the amp gets everything in order.
    EXPECT_THAT(amp.writes(), ElementsAre("QUICK f0010203", "QUICK f7", "CONFIRMED f0111213"));
    amp.dispatchEvent(BluetoothPeripheral::WRITE_CONFIRMED);
    EXPECT_THAT(amp.writes(), ElementsAre("CONFIRMED 14f7"));
    amp.dispatchEvent(BluetoothPeripheral::WRITE_CONFIRMED);
    EXPECT_THAT(amp.writes(), ElementsAre("QUICK b0467f"));
    // Every confirmed write has been answered, so no timeout may be left running that would drop
    // the connection later.
    clock.advance(1min);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(BluetoothAmp, NotificationsMakeWholeMessagesAndALossTakesTheHalfOnesWithIt) {
    FakePeripheral& amp = connect();
    // Six bytes make two pieces, and the second is still waiting when the link is lost. It must
    // not go out on the next connection.
    send(hex("F0 11 12 13 14 F7"));
    amp.dispatchEvent(BluetoothPeripheral::NOTIFIED, hex("F0 01"));
    // One notification can finish a message and begin another. F0 03 stays incomplete and has to
    // be forgotten with the connection.
    amp.dispatchEvent(BluetoothPeripheral::NOTIFIED, hex("02 F7 F0 03"));
    amp.dispatchEvent(BluetoothPeripheral::LOST);
    amp.dispatchEvent(BluetoothPeripheral::LOST);
    EXPECT_THAT(events(), ElementsAre("[SysEx]", "[AmpDisconnected]"));
    EXPECT_EQ(std::get<Bytes>(link->call("getSysExPayload")), hex("F0 01 02 F7"));

    FakePeripheral& again = connect();
    // Would complete the old F0 03 if the assembler had kept it.
    again.dispatchEvent(BluetoothPeripheral::NOTIFIED, hex("04 F7"));
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_THAT(again.writes(), IsEmpty());
}

// Three ways to lose an amp: the link drops before READY, READY has not come after 15 seconds, or
// a confirmed write goes unanswered for 5 seconds. The first two count as a failed connection, the
// last as a disconnection.
TEST_F(BluetoothAmp, AnAmpThatFailsOrStopsAnsweringIsGivenUp) {
    attempt().dispatchEvent(BluetoothPeripheral::LOST);
    EXPECT_THAT(events(), ElementsAre("[AmpConnectionFailed]"));

    attempt();
    clock.advance(15s);
    EXPECT_THAT(events(), ElementsAre("[AmpConnectionFailed]"));

    connect();
    send(hex("C0 01"));
    clock.advance(5s);
    EXPECT_THAT(events(), ElementsAre("[AmpDisconnected]"));
    EXPECT_EQ(radio.peripheral, nullptr);
}

} // namespace
} // namespace tessary::test
