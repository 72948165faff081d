/*
 * Checks how the app fills its list of the amp's 100 slots: names, contents of the chosen slot and
 * its neighbours, repeats of lost reads, and replies that nobody asked for. The simulated amp
 * answers by itself. A test bends it through its faults or firmware, which have to be set before
 * the start to affect the connection, or adds replies by hand. takeSent() then shows what the app
 * asked for, and the Hub and the screen show what it made of the answers.
 */
#include "tests/support/HubTest.h"

namespace tessary::test {
namespace {

class AmpSlots : public HubTest {
protected:
    AmpSlots() : HubTest(HostKind::IOS) {}

    int unnamedSlots() const {
        // "Tap to Sync" is what a slot is called until its name is known.
        return static_cast<int>(std::ranges::count(hub->zarnPatches(), QString("Tap to Sync"), &Patch::name));
    }

    // Each name fills 18 bytes, padded with zeros, and the first belongs to the slot given with
    // the subcommand: "06 14" starts at slot 20.
    void namesArrive(const QByteArray& subcommandAndSlot, const QByteArrayList& names) {
        QByteArray text;
        for (const QByteArray& name : names)
            text += name.leftJustified(18, 0);
        midiArrives(sysEx("72" + subcommandAndSlot + text.toHex()));
    }

    // What the amp sends of the preset, as a slot or as its active preset.
    static Bytes dump(const QByteArray& commandAndSlot, const SimulatedPreset& preset) {
        const SimulatedPreset::Data& data = preset.data();
        return sysEx(commandAndSlot +
                     QByteArray(reinterpret_cast<const char*>(data.data()), std::ssize(data)).toHex());
    }

    double gain() { return parameter(PRE_AMP_STAGE, "Gain").patchParamValue(); }
};

TEST_F(AmpSlots, AllNamesAreReadWhileTheIndicatorBlinks) {
    startConnected();

    EXPECT_EQ(unnamedSlots(), 0);
    EXPECT_EQ(hub->zarnPatches()[99]->name().trimmed(), "Woolly Swell");
    // A name says nothing about the contents: slot 50 is named but still has to be read.
    EXPECT_FALSE(hub->zarnPatches()[50]->isValid());
    ASSERT_EQ(screen.syncIndicator.size(), 34U);
    EXPECT_EQ(screen.syncIndicator[0], (SyncIndicatorState{true, true, false}));
    EXPECT_FALSE(screen.syncIndicator[1].visible);
    EXPECT_FALSE(screen.syncIndicator.back().visible);

    clock.advance(1min);
    // Once everything is read the app is quiet. It doesn't poll the amp.
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(AmpSlots, TheIndicatorEndsHiddenEvenWhenASlotIsChosenOnTheWay) {
    start();
    clock.advance(1s);
    // A name that comes unasked while the names are being read must not upset the indicator's
    // count of blinks.
    namesArrive("07 02", {"An odd blink"});
    hub->selectPatch(40);
    clock.advance(20s);
    EXPECT_FALSE(screen.syncIndicator.back().visible);
}

TEST_F(AmpSlots, OldFirmwareIsNotAskedForNames) {
    amp.identity.firmware = {1, 2};
    startConnected();
    // Three of the 100 slots get their names from their contents: slot 0 and its neighbours 1 and
    // 99.
    EXPECT_EQ(unnamedSlots(), 97);
    EXPECT_THAT(screen.syncIndicator, IsEmpty());

    // Reads slot 42 (0x2A) without choosing it, so no program change goes out.
    hub->queuePatchGet(42);
    EXPECT_THAT(takeSent(), ElementsAre(sysEx("72 01 2A")));
    EXPECT_TRUE(hub->zarnPatches()[42]->isValid());
}

TEST_F(AmpSlots, AChosenSlotIsSelectedOnTheAmpAndReadWithItsUnreadNeighbours) {
    startConnected();
    hub->selectPatch(98);
    // Until the slot's contents have come there are no dials to show, rather than those of the
    // slot before.
    EXPECT_EQ(screen.mainDials, nullptr);

    // 0x62 is the chosen 98 and 0x61 its neighbour 97. The other one, 99, was already read at the
    // connection.
    EXPECT_THAT(takeSent(), ElementsAre(hex("C0 62"), sysEx("72 01 62"), sysEx("72 01 61")));
    EXPECT_EQ(screen.mainDials, hub->zarnPatches()[98]->preAmp());
}

TEST_F(AmpSlots, AnUnansweredReadIsRepeatedEvery400MsAndOutlivesADisconnection) {
    startConnected();
    amp.faults.silent = true;
    hub->selectPatch(50);
    takeSent();
    clock.advance(399ms);
    EXPECT_THAT(takeSent(), IsEmpty());
    clock.advance(401ms);
    // 399 and 401 ms make 800, time for two repeats, at 400 and at 800.
    EXPECT_THAT(takeSent(), ElementsAre(sysEx("72 01 32"), sysEx("72 01 32")));

    hub->togglePatchMode();
    hub->selectPatch(0);
    amp.switchOff();
    clock.advance(1s);
    amp.faults.silent = false;
    amp.switchOn();
    clock.advance(10s);
    // Slot 51 was still waiting as the neighbour of 50 when the amp went away. The read is kept
    // and made after the return.
    EXPECT_TRUE(hub->zarnPatches()[51]->isValid());
}

TEST_F(AmpSlots, ASlowAndForgetfulAmpIsReadInTheEnd) {
    // The answers take longer than the 400 ms after which a read is repeated, so the app has to
    // cope with answers to reads it has already asked again.
    amp.faults = {.replyDelay = 450ms, .forgetsEvery = 3};
    start();
    clock.advance(1min);
    EXPECT_EQ(unnamedSlots(), 0);
    EXPECT_TRUE(hub->activePatch()->isValid());
}

// Slot 0 holds the gain at 7.1.
TEST_F(AmpSlots, ADumpThatNoReadAwaitsCostsNoChangeUnlessItFollowsAChangeOfSlot) {
    startConnected();
    amp.send(hex("B0 46 7F"));
    // Carries the stored gain of 7.1, but no read awaits it, so the edit to 10 stays.
    amp.send(dump("72 03 00", amp.slot(0)));
    clock.settle();
    EXPECT_EQ(gain(), 10);
    EXPECT_TRUE(hub->activePatch()->isDirty());

    // Back from the background, the app asks the amp what it plays.
    runtime.deactivate();
    // Turned while the app is in the background. It learns of it from the read on its return.
    amp.send(hex("B0 46 00"));
    clock.settle();
    runtime.activate();
    clock.settle();
    EXPECT_EQ(gain(), 0);

    // The program change to the same slot drops the edit on the amp, so this time the dump that
    // follows is right and the app takes it.
    amp.send(hex("B0 46 7F C0 00"));
    amp.send(dump("73 03 00", amp.activePreset()));
    clock.settle();
    EXPECT_EQ(gain(), 7.1);
    EXPECT_FALSE(hub->activePatch()->isDirty());
    EXPECT_EQ(screen.mainDials, hub->activePatch()->preAmp());
}

TEST_F(AmpSlots, APresetWithAnUnknownModelIsLoggedOnceAndBlocksNothing) {
    // Slot 1 is a neighbour of slot 0 and so is read at the connection already.
    amp.slot(1).setControl(COM_MIDI_ControlChange_Reverb_Type, 99);
    startConnected();
    // Makes slot 1 a neighbour again. The log must still hold a single entry, and slot 3 must be
    // read in spite of it.
    hub->selectPatch(2);
    clock.advance(2s);

    EXPECT_FALSE(hub->zarnPatches()[1]->isValid());
    EXPECT_TRUE(hub->zarnPatches()[3]->isValid());
    EXPECT_EQ(unnamedSlots(), 0);
    EXPECT_THAT(storedLog(), ElementsAre("Error|The amp sent a preset that can't be read."));
}

TEST_F(AmpSlots, OnlyWholeNameRepliesForRealSlotsRenameThem) {
    // This firmware isn't asked for names, so the slots stay unnamed and no request of the app's
    // is open.
    amp.identity.firmware = {1, 2};
    startConnected();
    const QByteArrayList nine{"a", "b", "c", "d", "e", "f", "g", "h", "i"};

    namesArrive("08 0A", {"not", "asked", "for"});
    // 0x64 is slot 100, one past the last.
    namesArrive("07 64", {"beyond"});
    // Nine names from slot 92 (0x5C) would reach slot 100, so the whole reply is dropped, not just
    // its last name.
    namesArrive("06 5C", nine);
    namesArrive("06 14", {"too", "few"});
    EXPECT_EQ(unnamedSlots(), 97);

    namesArrive("07 05", {"Five"});
    namesArrive("06 14", nine);
    // One name for slot 5 and nine for slots 20 to 28 leave 97 - 1 - 9 = 87.
    EXPECT_EQ(unnamedSlots(), 87);
    EXPECT_EQ(hub->zarnPatches()[5]->name(), "Five");
    EXPECT_EQ(hub->zarnPatches()[28]->name(), "i");
}

TEST_F(AmpSlots, TheModeButtonKeepsTheIndexAndBringsTheAmpAlong) {
    startConnected();
    // Asks for slot 2 as a neighbour. The mode changes before the answer is there, so it arrives
    // in library mode.
    hub->selectPatch(1);
    hub->togglePatchMode();
    EXPECT_EQ(amp.activePreset().name(), "Sunday Porch");
    EXPECT_EQ(screen.mainDials->name, "Porch Light");

    clock.advance(2s);
    EXPECT_FALSE(hub->zarnPatches()[2]->isValid()) << "a dump that comes in library mode is dropped";

    takeSent();
    hub->togglePatchMode();
    // Slot 1 has been read and is only chosen again, while slot 2, whose dump was dropped, is
    // asked for once more.
    EXPECT_THAT(takeSent(), ElementsAre(hex("C0 01"), sysEx("72 01 02")));
}

TEST_F(AmpSlots, ALibraryReloadLeavesTheAmpAndItsEditedPresetAlone) {
    startConnected();
    amp.send(hex("B0 46 7F"));
    const PatchPtr edited = hub->activePatch();
    // The row with id 8 is at index 7 of the list.
    sql("UPDATE Patch SET name = 'Renamed' WHERE id = 8");
    hub->getPatchesFromDb();

    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_EQ(hub->tessaryPatches()[7]->name(), "Renamed");
    EXPECT_EQ(hub->patchMode(), PatchMode::ZARN);
    // The same object, not an equal one: the reload must not replace a preset that holds unsaved
    // edits.
    EXPECT_EQ(hub->activePatch(), edited);
    EXPECT_TRUE(edited->isDirty());
    EXPECT_EQ(amp.activePreset().control(70), 127);
    EXPECT_EQ(screen.mainDials, edited->preAmp());
}

} // namespace
} // namespace tessary::test
