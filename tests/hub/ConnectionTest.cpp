/*
 * Runs a hub against simulated amps and a clock that the tests advance by hand, and checks how
 * links are made, greeted, lost, refused and chosen. Faults, identities and extra amps are mostly
 * set up before start() or startConnected(); time is then advanced and the results read from the
 * hub, the screen, the recorded events, the database and the messages an amp received. The cases
 * run for both phones, with onAndroid() picking the expected result where the two differ. A second
 * start() within a test stands for the next launch, so what must outlast a session is checked
 * after it.
 */
#include "core/TessarySettings.h"
#include "tests/support/HubTest.h"

namespace tessary::test {
namespace {

using testing::Contains;
using testing::Not;

class Connection : public OnBothPhones {
protected:
    // Keeps the order of ampsDetected(), so a name's position here is also the index that
    // connectAmp() takes: connectAmp(1) picks the second name.
    QStringList listedAmps() const {
        QStringList names;
        for (const Amp& listed : hub->ampsDetected())
            names << listed.name;
        return names;
    }
};
INSTANTIATE_ON_BOTH_PHONES(Connection);

TEST_P(Connection, TheOnlyAmpIsConnectedGreetedAndRemembered) {
    start();
    EXPECT_EQ(hub->isConnectedToAmp(), !onAndroid()) << "Android waits a second";
    clock.advance(onAndroid() ? 1000ms : 0ms);

    EXPECT_THAT(events,
                ElementsAre("EVENT_AMPS_SCAN_START", "EVENT_AMPS_SCAN_COMPLETE", "EVENT_AMP_CONNECTED"));
    using Sent = SimulatedAmp::Message;
    // ElementsAre fixes the order as well as the content. The last byte of a 72 01 request is the
    // slot in hex: after slot 0 come its neighbours 1 and 63, which is 99, so the neighbour below
    // 0 wraps round to the end.
    EXPECT_THAT(amp.receivedWithFlags(),
                ElementsAre(Sent{sysEx("10"), false}, Sent{sysEx("62 01 04"), false},
                            Sent{hex("C0 00"), true}, Sent{sysEx("73 01 00"), true},
                            Sent{sysEx("72 01 00"), true}, Sent{sysEx("72 01 01"), true},
                            Sent{sysEx("72 01 63"), true}, Sent{sysEx("72 08 00"), true}));
    EXPECT_EQ(hub->patchMode(), PatchMode::ZARN);
    // The trailing blanks belong to the stored name and count in this comparison; tests that don't
    // care about them call trimmed().
    EXPECT_EQ(hub->activePatch()->name(), "Amber Chime       ");
    EXPECT_EQ(screen.mainDials, hub->activePatch()->preAmp());
    EXPECT_TRUE(screen.modeButton);
    EXPECT_FALSE(screen.connectButton);
    EXPECT_EQ(hub->connectedAmpInfo()->FirmwareVersionString(), "1.4");
    EXPECT_EQ(hub->connectedAmpInfo()->BluetoothVersionString(), "2.5");
    EXPECT_THAT(sql("SELECT name FROM amp"), ElementsAre("ZARN Stage 50"));
}

// As a link comes up, its first bytes may go nowhere.
TEST_P(Connection, AnAmpThatMissesTheGreetingIsAskedAgainUntilItAnswers) {
    amp.faults.silent = true;
    start();
    clock.advance(onAndroid() ? 1000ms : 0ms);
    // Long enough for the first request and two repeats. Nothing further in the greeting may be
    // sent until the first request is answered.
    clock.advance(1200ms);
    EXPECT_THAT(takeSent(), ElementsAre(sysEx("10"), sysEx("10"), sysEx("10")));
    EXPECT_THAT(events, Contains("EVENT_AMP_CONNECTED"));
    // The link being up is not enough for amp mode: the connected event has fired, yet the mode
    // changes only once the amp has answered.
    EXPECT_EQ(hub->patchMode(), PatchMode::TESSARY);

    amp.faults.silent = false;
    clock.advance(10s);
    ASSERT_EQ(hub->patchMode(), PatchMode::ZARN);
    EXPECT_EQ(hub->activePatch()->name(), "Amber Chime       ");
    EXPECT_EQ(hub->connectedAmpInfo()->BluetoothVersionString(), "2.5");
}

TEST_P(Connection, EachStepOfTheGreetingAsksUntilItsFirstAnswer) {
    struct Case {
        AmpFaults faults;
        int bluetoothVersionRequests;
    };
    for (const auto& [faults, bluetoothVersionRequests] :
         {Case{{.forgetsEvery = 2}, 2}, Case{{.repeatsAfter = 100ms}, 1}}) {
        // With forgetsEvery = 2 the amp answers message one, 10, but loses message two, 62 01 04,
        // which therefore goes out twice. With repeatsAfter the answers arrive again 100 ms later,
        // and a duplicate must not set off a further request, so the count stays at one.
        amp.faults = faults;
        start();
        clock.advance(10s);
        const std::vector<Bytes> sent = takeSent();
        EXPECT_THAT(sent, Contains(sysEx("10")).Times(1));
        EXPECT_THAT(sent, Contains(sysEx("62 01 04")).Times(bluetoothVersionRequests));
        EXPECT_EQ(hub->patchMode(), PatchMode::ZARN);
        EXPECT_EQ(hub->activePatch()->name(), "Amber Chime       ");
    }
}

TEST_P(Connection, AnAmpSwitchedOffEndsAmpModeAndIsFoundAgainWithItsSlots) {
    startConnected();
    // Kept to compare pointers after the reconnection: the same object must still be in slot 1,
    // not merely an equal patch.
    const PatchPtr read = hub->zarnPatches()[1];

    amp.switchOff();
    clock.advance(12s);
    EXPECT_EQ(hub->patchMode(), PatchMode::TESSARY);
    EXPECT_EQ(hub->activePatch()->name(), "First Light");
    EXPECT_EQ(hub->connectedAmpInfo(), nullptr);
    EXPECT_FALSE(screen.modeButton);

    amp.switchOn();
    clock.advance(6s);
    EXPECT_EQ(hub->patchMode(), PatchMode::ZARN);
    EXPECT_EQ(hub->zarnPatches()[1], read);
    // Still one row: finding a known amp again must not add it a second time.
    EXPECT_THAT(sql("SELECT name FROM amp"), ElementsAre("ZARN Stage 50"));
}

TEST_P(Connection, AnotherAmpOfTheSameNameDoesNotInheritTheSlotsOrTheReads) {
    startConnected();
    amp.faults.silent = true;
    // The amp is silent by now, so this read is still unanswered when the amp goes. Slot 50 is 32
    // in hex, the request looked for at the end.
    hub->queuePatchGet(50);
    amp.switchOff();
    SimulatedAmp& other = rig.room().addAmp();
    other.slot(1).setName("Somebody Else's");
    other.slot(70).setName("Further Along");

    clock.advance(15s);
    EXPECT_EQ(hub->zarnPatches()[1]->name().trimmed(), "Somebody Else's");
    EXPECT_EQ(hub->zarnPatches()[70]->name().trimmed(), "Further Along");
    // The pending read belonged to the lost amp and must not carry over, although slot 70, which
    // nobody queued here, is read from the new one.
    EXPECT_THAT(other.received(), Not(Contains(sysEx("72 01 32"))));
}

TEST_P(Connection, PickingAnotherAmpWhileConnectedReadsThatOne) {
    startConnected();
    rig.room().addAmp({.name = "ZARN Club 25"}).slot(70).setName("Further Along");
    // The second amp appeared after the first scan, so it has no index to connect by until another
    // scan has listed it.
    hub->scanForAmps();
    clock.settle();

    hub->connectAmp(1);
    clock.advance(10s);
    EXPECT_EQ(hub->connectedAmp()->name, "ZARN Club 25");
    EXPECT_EQ(hub->zarnPatches()[70]->name().trimmed(), "Further Along");
    EXPECT_EQ(screen.mainDials, hub->zarnPatches()[0]->preAmp());
}

TEST_P(Connection, SeveralUnknownAmpsAreOfferedAndTheChosenOneStaysChosen) {
    SimulatedAmp& second = rig.room().addAmp({.name = "ZARN Club 25"});
    rig.room().addAmp({.name = "zarn lookalike"});
    rig.room().addAmp({.name = "Network Session 1", .bus = AmpBus::Usb});
    rig.room().addAmp({.name = "Cable Amp", .bus = AmpBus::Usb});
    start();
    clock.advance(2s);
    // The lower-case lookalike and the USB network session are left out, while the other USB amp
    // is listed although its name doesn't begin with ZARN.
    EXPECT_THAT(listedAmps(), ElementsAre("ZARN Stage 50", "ZARN Club 25", "Cable Amp"));
    EXPECT_TRUE(screen.connectionView);
    EXPECT_TRUE(screen.connectButton);

    EXPECT_TRUE(hub->connectAmp(1));
    clock.settle();
    amp.switchOff();
    hub->scanForAmps();
    clock.settle();
    EXPECT_THAT(listedAmps(), ElementsAre("ZARN Club 25", "Cable Amp"));
    // The chosen amp has moved from index 1 to 0 because the first one vanished, so the connection
    // must follow the amp and not its position.
    EXPECT_EQ(hub->connectedAmp()->name, "ZARN Club 25");
    EXPECT_FALSE(screen.connectButton);

    hub->disconnectAmp();
    // The two advances bracket the timer: no link 4 s after Disconnect, but one by 6 s.
    clock.advance(4s);
    EXPECT_FALSE(second.isConnected()) << "the scan after Disconnect connects to nothing";
    clock.advance(2s);
    EXPECT_TRUE(second.isConnected()) << "but the timer's next one does";
}

TEST_P(Connection, OnlyTheAmpUsedLastIsConnectedToAtTheNextStart) {
    startConnected();
    amp.switchOff();
    SimulatedAmp& stranger = rig.room().addAmp({.name = "ZARN Club 25"});
    rig.room().addAmp({.name = "ZARN Mini"});
    start();
    clock.advance(2s);
    EXPECT_FALSE(stranger.isConnected());
    EXPECT_TRUE(screen.connectButton);
    // Unlike a first start with several unknown amps, a remembered amp that is missing leaves the
    // list closed and offers just the button.
    EXPECT_FALSE(screen.connectionView);

    amp.switchOn();
    start();
    clock.advance(2s);
    EXPECT_TRUE(amp.isConnected());
}

TEST_P(Connection, AnAmpThatThePhoneDoesNotPlayThroughIsRefused) {
    amp.identity.usedForAudio = false;
    start();
    clock.advance(2s);
    // The automatic attempt is dropped without a word; only the explicit connectAmp() below raises
    // the alert.
    EXPECT_THAT(alerts.texts(), IsEmpty());
    EXPECT_FALSE(screen.connectButton);

    EXPECT_FALSE(hub->connectAmp(0));
    EXPECT_THAT(alerts.texts(), ElementsAre("CONNECTION REJECTED: You may only control amps you are already "
                                            "connected to for audio output."));

    amp.identity.bus = AmpBus::Usb;
    hub->scanForAmps();
    clock.advance(2s);
    EXPECT_EQ(hub->isConnectedToAmp(), onAndroid()) << "Android trusts a cable";
}

TEST_P(Connection, AFailedAttemptIsNotRepeated) {
    amp.faults.refusesConnections = true;
    start();
    clock.advance(30s);
    EXPECT_THAT(events, ElementsAre("EVENT_AMPS_SCAN_START", "EVENT_AMPS_SCAN_COMPLETE",
                                    "EVENT_AMP_CONNECTION_FAILED"));
}

TEST_P(Connection, AutoConnectCanBeSwitchedOffForGood) {
    // Off during the first start, so that no link can form before the setting is changed.
    amp.switchOff();
    start();
    hub->setAutoConnect(false);
    EXPECT_FALSE(hub->tessarySettings().autoConnect());
    clock.settle();

    amp.switchOn();
    // Starting again shows that the setting was stored, since the amp is now within reach.
    start();
    clock.advance(10s);
    EXPECT_FALSE(hub->isConnectedToAmp());
    EXPECT_TRUE(screen.connectButton);
}

TEST_P(Connection, OnlyIOSKeepsLookingForAFirstAmp) {
    amp.switchOff();
    start();
    clock.advance(20s);
    amp.switchOn();
    clock.advance(20s);
    EXPECT_EQ(hub->isConnectedToAmp(), !onAndroid());
}

TEST_P(Connection, InTheBackgroundTheAmpIsIgnoredAndAfterwardsAskedWhatItPlays) {
    startConnected();
    runtime.deactivate();
    // A MIDI program change to 11 hex, which is 17. The index stays at 0 until the hub is active
    // again and asks.
    amp.send(hex("C0 11"));
    clock.settle();
    EXPECT_EQ(hub->activePatchIndex(), 0);

    // What the slot stores is read too, and its unread neighbours.
    runtime.activate();
    EXPECT_THAT(takeSent(),
                ElementsAre(sysEx("73 01 00"), sysEx("72 01 11"), sysEx("72 01 12"), sysEx("72 01 10")));
    EXPECT_EQ(hub->activePatchIndex(), 17);
    EXPECT_EQ(screen.selectedPatch, 17);
}

TEST_P(Connection, AnAmpLostInTheBackgroundIsLookedForOnReturn) {
    // Android takes an absence of up to five seconds for none.
    for (const Duration away : {5000ms, 5001ms, std::chrono::milliseconds(25 * 24h)}) {
        // The previous round left the amp off, and startConnected() needs it on.
        amp.switchOn();
        startConnected();
        runtime.deactivate();
        amp.switchOff();
        // 5000 and 5001 ms lie on either side of Android's limit. 25 days are 2,160,000,000 ms,
        // more than a signed 32-bit count can hold (2,147,483,647), so a narrower type would get
        // the longest absence wrong.
        clock.advance(away);
        EXPECT_THAT(events, IsEmpty());

        runtime.activate();
        clock.advance(250ms);
        const bool noticed = !onAndroid() || away > 5000ms;
        EXPECT_EQ(events.contains("EVENT_AMPS_SCAN_START"), noticed);
        EXPECT_EQ(hub->patchMode(), noticed ? PatchMode::TESSARY : PatchMode::ZARN);

        // Matters most for Android after exactly 5000 ms, where the hub still believes in the link
        // until it tries to send.
        hub->selectPatch(3);
        EXPECT_EQ(hub->patchMode(), PatchMode::TESSARY) << "a send finds out in any case";
        clock.settle();
    }
}

TEST_P(Connection, AScanThatEndsInTheBackgroundDoesNotBlockTheNext) {
    amp.switchOff();
    start();
    amp.switchOn();
    hub->scanForAmps();
    // Comes before the clock moves, so the scan just begun runs out while the hub is inactive and
    // its result is not listed.
    runtime.deactivate();
    clock.advance(6s);
    EXPECT_THAT(listedAmps(), IsEmpty());

    runtime.activate();
    clock.advance(2s);
    EXPECT_TRUE(hub->isConnectedToAmp());
}

TEST_P(Connection, ExitDisconnectsUnlessItIsCancelled) {
    bool cancel = true;
    runtime.addEventListener(Runtime::EXITING, this,
                             [&](const Cancelable& exit) { exit.cancelled = cancel; });
    startConnected();
    runtime.exit();
    EXPECT_TRUE(amp.isConnected());

    // The listener captured this variable by reference, so the same listener now lets the second
    // exit through.
    cancel = false;
    runtime.exit();
    EXPECT_FALSE(amp.isConnected());
}

} // namespace
} // namespace tessary::test
