#include "core/sysExOffsets.h"
#include "tests/support/HubTest.h"

namespace tessary::test {
namespace {

using enum SaveResult;
using testing::Contains;
using testing::IsSupersetOf;

// The amp answers late, twice or not at all, and the screen still shows what it plays. Slot 0 holds the gain
// at 7.1, and slot 30 at 8.1.
class AmpTiming : public HubTest {
protected:
    AmpTiming() : HubTest(HostKind::IOS) {}

    // A fresh amp that lets the app down in these ways, and the app started on it.
    void startOn(const AmpFaults& faults, bool connected = true) {
        amp.switchOff();
        amp.switchOn();
        amp.faults = faults;
        if (connected)
            startConnected();
        else
            start();
    }

    // Lets time pass until the app has asked the amp this.
    void waitUntilAsked(const Bytes& request) {
        for (const TimePoint end = Clock::now() + 20s; Clock::now() < end; clock.advance(10ms)) {
            if (std::ranges::count(amp.received(), request) > 0)
                return;
        }
        FAIL() << "never asked";
    }

    // Slot 0's gain turned right up on the amp.
    PatchPtr turnTheGainUpOnTheAmp() {
        amp.send(hex("B0 46 7F"));
        clock.settle();
        return hub->activePatch();
    }

    std::vector<SaveResult> save(const PatchPtr& edited, std::optional<int> ampSlot,
                                 std::optional<int> librarySlot = {}) {
        std::vector<SaveResult> results;
        screen.dialogIsOpen = true;
        hub->savePatch({edited, "Louder", ampSlot, librarySlot}, {this, [&](SaveResult result) {
                                                                      results.push_back(result);
                                                                      screen.dialogIsOpen = result != Saved;
                                                                  }});
        clock.settle();
        return results;
    }

    // A knob turned on the amp, and the preset with that edit saved into the slot.
    PatchPtr turnOnTheAmpAndSave(const QByteArray& controlChange, int slot) {
        amp.send(hex(controlChange));
        clock.settle();
        const PatchPtr edited = hub->activePatch();
        EXPECT_TRUE(edited->isDirty()) << "the knob edits the preset";
        save(edited, slot);
        return edited;
    }

    // Under the open dialog the amp goes to slot 1, and the edit of slot 0 is saved there; the amp will
    // refuse it this late. Then the bass is turned down on the amp.
    void saveIntoTheSlotThatTheAmpPlaysAndTurnTheBassDown(Duration replyDelay) {
        startOn({});
        const PatchPtr edited = turnTheGainUpOnTheAmp();
        screen.dialogIsOpen = true;
        amp.send(hex("C0 01"));
        clock.settle();
        amp.faults = {.replyDelay = replyDelay, .refusesStores = true};
        save(edited, 1);
        hub->saveDialogClosed();
        amp.send(hex("B0 47 00"));
    }

    int unnamedSlots() const {
        return static_cast<int>(std::ranges::count(hub->zarnPatches(), QString("Tap to Sync"), &Patch::name));
    }

    Parameter& gain() { return parameter(PRE_AMP_STAGE, "Gain"); }
};

// Path 1: the answer to the read of the active preset, at the connection or on the way back from the
// background, comes after a swipe or after the amp's own program change, and may come twice. The app chooses
// slot 5 just before the first answer comes, after the last repeat of the read has gone out; or, when the
// answer comes twice, between the two.
TEST_F(AmpTiming, ALateOrDoubledAnswerAboutTheActivePresetLeavesTheSlotChosenSince) {
    struct Case {
        Duration replyDelay;
        std::optional<Duration> repeatsAfter;
        bool onTheAmp;
        bool backFromTheBackground;
    };
    const Case cases[]{
        {450ms, {}, false, false},     {1300ms, {}, false, false},   {2500ms, {}, true, false},
        {450ms, 1500ms, false, false}, {450ms, 1500ms, true, false}, {1300ms, {}, false, true},
        {450ms, 1500ms, true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::chrono::duration_cast<std::chrono::milliseconds>(each.replyDelay).count()
                     << " ms, twice " << each.repeatsAfter.has_value() << ", on the amp " << each.onTheAmp
                     << ", from the background " << each.backFromTheBackground);
        const AmpFaults faults{.replyDelay = each.replyDelay, .repeatsAfter = each.repeatsAfter};
        if (each.backFromTheBackground) {
            startOn({});
            runtime.deactivate();
            amp.faults = faults;
            runtime.activate();
        } else {
            startOn(faults, false);
        }
        waitUntilAsked(sysEx("73 01 00"));
        clock.advance(each.repeatsAfter ? each.replyDelay + 100ms : each.replyDelay - 40ms);
        if (each.onTheAmp)
            amp.send(hex("C0 05"));
        else
            hub->selectPatch(5);
        clock.advance(20s);

        EXPECT_EQ(amp.activeSlot(), 5);
        EXPECT_EQ(hub->activePatchIndex(), 5);
        EXPECT_EQ(screen.selectedPatch, 5);
        EXPECT_EQ(screen.mainDials, hub->zarnPatches()[5]->preAmp());
        EXPECT_FALSE(hub->activePatch()->isDirty());
    }
}

// Path 2
TEST_F(AmpTiming, AfterARefusedStoreTheReadBackAnsweredTwiceCostsNoEdit) {
    const std::pair<std::optional<int>, std::optional<int>> places[]{{0, {}}, {5, {}}, {0, 3}};
    for (const auto& [ampSlot, librarySlot] : places) {
        SCOPED_TRACE(testing::Message() << "to slot " << *ampSlot << (librarySlot ? " and the library" : ""));
        startOn({});
        amp.faults = {.repeatsAfter = 300ms, .refusesStores = true};
        const PatchPtr edited = turnTheGainUpOnTheAmp();
        save(edited, ampSlot, librarySlot);
        clock.advance(2s);

        EXPECT_EQ(hub->activePatch(), edited);
        EXPECT_TRUE(edited->isDirty());
        EXPECT_EQ(gain().patchParamValue(), 10);
        EXPECT_EQ(screen.mainDials, edited->preAmp());
        EXPECT_EQ(amp.activePreset().control(70), 127);
        EXPECT_EQ(hub->zarnPatches()[*ampSlot]->name().trimmed().toStdString(), amp.slot(*ampSlot).name());
    }
}

// Path 3: the reply says how the store went in its bytes 7 and 8, and nothing after them.
TEST_F(AmpTiming, AStoreRefusedWithABareReplyKeepsTheEdits) {
    startOn({.refusesStores = true, .bareStoreReplies = true});
    const PatchPtr edited = turnTheGainUpOnTheAmp();
    save(edited, 0);
    clock.advance(1s);

    EXPECT_THAT(alerts.texts(), ElementsAre("Error: There was an error sending the preset to ZARN."));
    EXPECT_EQ(hub->activePatch(), edited);
    EXPECT_TRUE(edited->isDirty());
    EXPECT_EQ(amp.activePreset().control(70), 127);
}

TEST_F(AmpTiming, ABareReplyToAStoreAnswersItSoThatTheNextRefusalIsHeard) {
    startOn({.bareStoreReplies = true});
    save(turnTheGainUpOnTheAmp(), 7);
    clock.advance(1s);
    ASSERT_EQ(amp.slot(7).name(), "Louder");

    amp.faults.refusesStores = true;
    const PatchPtr edited = turnOnTheAmpAndSave("B0 47 00", 8);
    clock.advance(1s);
    EXPECT_THAT(alerts.texts(), ElementsAre("Error: There was an error sending the preset to ZARN."));
    EXPECT_EQ(hub->activePatch(), edited);
    EXPECT_NE(hub->zarnPatches()[8]->name(), "Louder");
}

// Path 4: the save dialog's picker moved to slot 1, whose answers come 2.5 s late and twice; or it visited 1,
// 2 and 1 again with answers 4 s late. Either way the save comes first.
TEST_F(AmpTiming, ASaveIntoASlotWhoseLookUpIsStillOnItsWayStays) {
    const std::pair<AmpFaults, std::vector<int>> lookUps[]{
        {{.replyDelay = 2500ms, .repeatsAfter = 1s}, {1}},
        {{.replyDelay = 4s}, {1, 2, 1}},
    };
    for (const auto& [faults, slots] : lookUps) {
        SCOPED_TRACE(slots.size());
        startOn({});
        const PatchPtr edited = turnTheGainUpOnTheAmp();
        amp.faults = faults;
        screen.dialogIsOpen = true;
        for (const int slot : slots)
            hub->lookUpAmpSlot(slot);
        clock.advance(500ms);
        ASSERT_THAT(save(edited, 1), ElementsAre(Saved));
        clock.advance(20s);

        EXPECT_EQ(amp.slot(1).name(), "Louder");
        EXPECT_EQ(hub->zarnPatches()[1]->name().trimmed(), "Louder");
        EXPECT_EQ(hub->activePatchIndex(), 1);
        EXPECT_EQ(hub->activePatch()->preAmp()->DeviceParameters[0]->patchParamValue(), 10);
        EXPECT_FALSE(hub->activePatch()->isDirty());
        EXPECT_FALSE(hub->zarnPatches()[0]->isDirty()) << "slot 0 is as stored again";
    }
}

// Path 5: the amp's knob was turned while the app was in the background.
TEST_F(AmpTiming, BackFromTheBackgroundTheAnswerShowsWhatTheAmpPlaysAndSaveWhatItDoesNotStore) {
    startOn({});
    runtime.deactivate();
    amp.send(hex("B0 46 7F"));
    clock.settle();
    runtime.activate();
    clock.settle();

    EXPECT_EQ(gain().patchParamValue(), 10);
    EXPECT_EQ(gain().savedPatchParamValue(), 7.1);
    EXPECT_TRUE(hub->activePatch()->isDirty());
    EXPECT_EQ(screen.mainDials, hub->activePatch()->preAmp());

    hub->selectPatch(1);
    hub->selectPatch(0);
    clock.settle();
    EXPECT_EQ(gain().patchParamValue(), 10);
    EXPECT_EQ(amp.activePreset().control(70), 127);
}

// Path 6
TEST_F(AmpTiming, BackOnASlotWhoseEditWasKeptTheAmpPlaysTheEdit) {
    startOn({});
    const PatchPtr edited = turnTheGainUpOnTheAmp();
    hub->selectPatch(1);
    hub->selectPatch(0);
    clock.settle();
    EXPECT_EQ(hub->activePatch(), edited);
    EXPECT_TRUE(edited->isDirty());
    EXPECT_EQ(amp.activeSlot(), 0);
    EXPECT_EQ(amp.activePreset().control(70), 127);

    // And through the mode button.
    hub->togglePatchMode();
    hub->togglePatchMode();
    clock.settle();
    EXPECT_EQ(hub->activePatch(), edited);
    EXPECT_EQ(amp.activePreset().control(70), 127);
}

// On the amp, the guitarist goes back to the slot as it is stored.
TEST_F(AmpTiming, TheAmpsOwnProgramChangeToASlotWithAKeptEditShowsTheSlotAsStored) {
    startOn({});
    turnTheGainUpOnTheAmp();
    amp.send(hex("C0 01 C0 00"));
    clock.settle();
    EXPECT_EQ(gain().patchParamValue(), 7.1);
    EXPECT_FALSE(hub->activePatch()->isDirty());
    EXPECT_EQ(amp.activePreset(), amp.slot(0));
}

// Path 7: dumps come 0.45 s late, and the knob is turned 0.15 s after the amp changed to an unread slot.
TEST_F(AmpTiming, TheAmpsKnobsTurnedBeforeItsSlotHasBeenReadAreAppliedOverIt) {
    startOn({});
    amp.faults.replyDelay = 450ms;
    amp.send(hex("C0 1E"));
    clock.advance(150ms);
    amp.send(hex("B0 46 7F"));
    clock.advance(2s);

    EXPECT_EQ(gain().patchParamValue(), 10);
    EXPECT_EQ(gain().savedPatchParamValue(), 8.1);
    EXPECT_TRUE(hub->activePatch()->isDirty());
    EXPECT_EQ(screen.mainDials, hub->activePatch()->preAmp());
    EXPECT_EQ(amp.activePreset().control(70), 127);
}

// Path 8: slot 1 is a neighbour of the first slot, so it is read first.
TEST_F(AmpTiming, ASlotThatIsNeverAnsweredOrAnsweredShortWaitsBehindTheOtherReadsAndIsStillAskedFor) {
    for (const AmpFaults& faults : {AmpFaults{.unansweredSlots = {1}}, AmpFaults{.shortDumpSlots = {1}}}) {
        startOn(faults);
        EXPECT_EQ(unnamedSlots(), 0);
        EXPECT_TRUE(hub->zarnPatches()[99]->isValid());
        EXPECT_FALSE(hub->zarnPatches()[1]->isValid());

        takeSent();
        clock.advance(2s);
        EXPECT_THAT(takeSent(), Contains(sysEx("72 01 01")));
        amp.faults = {};
        clock.advance(2s);
        EXPECT_TRUE(hub->zarnPatches()[1]->isValid());
    }
}

TEST_F(AmpTiming, AChosenSlotIsReadBeforeTheNamesStillToCome) {
    startOn({.replyDelay = 100ms}, false);
    waitUntilAsked(sysEx("72 08 00"));
    takeSent();
    hub->selectPatch(40);
    EXPECT_THAT(takeSent(), ElementsAre(hex("C0 28"), sysEx("72 01 28")));
}

// The read that brings slot 0 back, after its edit was saved into slot 5 or undone, is lost once.
TEST_F(AmpTiming, ASlotReadBackAfterASaveOrUndoIsAskedAgainWhenItsFirstReadIsLost) {
    for (const bool undo : {false, true}) {
        SCOPED_TRACE(undo ? "undo" : "save into slot 5");
        startOn({});
        const PatchPtr edited = turnTheGainUpOnTheAmp();
        amp.faults = {.unansweredSlots = {0}};
        if (undo) {
            screen.dialogIsOpen = true;
            hub->undoEdits(*edited);
            clock.advance(100ms);
        } else {
            ASSERT_THAT(save(edited, 5), ElementsAre(Saved));
        }
        amp.faults = {};
        clock.advance(5s);

        const PatchPtr slot0 = hub->zarnPatches()[0];
        EXPECT_EQ(slot0->name().trimmed().toStdString(), amp.slot(0).name());
        ASSERT_TRUE(slot0->isValid());
        EXPECT_FALSE(slot0->isDirty());
        EXPECT_EQ(slot0->preAmp()->DeviceParameters[0]->patchParamValue(), 7.1);
        EXPECT_EQ(hub->activePatchIndex(), undo ? 0 : 5);
        EXPECT_EQ(screen.mainDials, hub->activePatch()->preAmp());
        EXPECT_EQ(amp.activeSlot(), undo ? 0 : 5);
        EXPECT_EQ(hub->activePatch()->preAmp()->DeviceParameters[0]->patchParamValue(), undo ? 7.1 : 10);
        EXPECT_EQ(amp.activePreset().control(70) == 127, !undo)
            << "the amp plays the save, or the undone slot";
        EXPECT_FALSE(hub->activePatch()->isDirty());
    }
}

// The reply to a store comes while the app is in the background, and is dropped with everything else.
TEST_F(AmpTiming, AStoreAnsweredWhileTheAppIsAwayHasItsSlotReadOnTheWayBack) {
    startOn({});
    const PatchPtr edited = turnTheGainUpOnTheAmp();
    amp.faults = {.replyDelay = 300ms, .refusesStores = true};
    save(edited, 5);
    runtime.deactivate();
    clock.advance(1s);
    takeSent();
    runtime.activate();
    clock.advance(2s);

    EXPECT_THAT(takeSent(), IsSupersetOf({sysEx("73 01 00"), sysEx("72 01 05")}));
    EXPECT_EQ(hub->zarnPatches()[5]->name().trimmed().toStdString(), amp.slot(5).name());
    EXPECT_EQ(screen.mainDials, hub->activePatch()->preAmp());
    EXPECT_EQ(hub->activePatch()->preAmp()->DeviceParameters[0]->patchParamValue() == 10,
              amp.activePreset().control(70) == 127);
}

// The amp changes to slot 5 while the app is away a second time, and the answer to the read made on the first
// return, which still shows slot 0, comes after the second.
TEST_F(AmpTiming, AnAnswerAskedForBeforeTheAppWentAwayAgainDoesNotCountOnTheReturn) {
    startOn({});
    amp.faults = {.replyDelay = 1300ms, .repeatsAfter = 1500ms};
    runtime.deactivate();
    runtime.activate();
    clock.advance(600ms);
    runtime.deactivate();
    amp.send(hex("C0 05"));
    clock.advance(100ms);
    runtime.activate();
    clock.advance(20s);

    EXPECT_EQ(amp.activeSlot(), 5);
    EXPECT_EQ(hub->activePatchIndex(), 5);
    EXPECT_EQ(screen.mainDials, hub->activePatch()->preAmp());
    EXPECT_FALSE(hub->activePatch()->isDirty());
}

// The names of slots 0 to 2 are on their way when slot 1 is saved into.
TEST_F(AmpTiming, ANameAskedForBeforeASaveIntoItsSlotDoesNotRenameIt) {
    startOn({.replyDelay = 2s}, false);
    waitUntilAsked(sysEx("72 08 00"));
    ASSERT_THAT(save(hub->activePatch(), 1), ElementsAre(Saved));
    clock.advance(90s);

    EXPECT_EQ(amp.slot(1).name(), "Louder");
    EXPECT_EQ(hub->zarnPatches()[1]->name().trimmed(), "Louder");
    EXPECT_EQ(unnamedSlots(), 0);
}

// Under the open dialog the amp goes to slot 30, which the app has not read yet, and the edit of slot 0 is
// saved there; the amp refuses it.
TEST_F(AmpTiming, AfterARefusedStoreIntoTheUnreadSlotThatTheAmpPlaysTheSlotIsRead) {
    startOn({});
    const PatchPtr edited = turnTheGainUpOnTheAmp();
    amp.faults = {.replyDelay = 300ms, .refusesStores = true};
    screen.dialogIsOpen = true;
    amp.send(hex("C0 1E"));
    clock.advance(50ms);
    save(edited, 30);
    hub->saveDialogClosed();
    amp.faults.refusesStores = false;
    clock.advance(10s);

    EXPECT_EQ(hub->activePatchIndex(), 30);
    ASSERT_TRUE(hub->activePatch()->isValid());
    EXPECT_EQ(gain().patchParamValue(), 8.1);
    EXPECT_FALSE(hub->activePatch()->isDirty());
    EXPECT_EQ(screen.mainDials, hub->activePatch()->preAmp());
    EXPECT_EQ(amp.activePreset(), amp.slot(30));
}

// The amp went to slot 1 under the dialog, and the edit of slot 0 was saved there; the bass is turned down on
// the amp before its refusal comes.
TEST_F(AmpTiming, AnEditMadeAfterARefusedStoreStaysOnTheSlotThatTheAmpPlays) {
    saveIntoTheSlotThatTheAmpPlaysAndTurnTheBassDown(500ms);
    clock.advance(5s);

    EXPECT_EQ(hub->activePatchIndex(), 1);
    EXPECT_EQ(amp.activePreset().control(71), 0);
    EXPECT_EQ(parameter(PRE_AMP_STAGE, "Bass").patchParamValue(), 0);
    EXPECT_EQ(gain().patchParamValue() == 10, amp.activePreset().control(70) == 127);
    EXPECT_TRUE(hub->activePatch()->isDirty());
    EXPECT_EQ(screen.mainDials, hub->activePatch()->preAmp());
}

// As above, but before the refusal comes the guitarist swipes away and back, so that the copy goes to the amp
// whole, with the bass turned down.
TEST_F(AmpTiming, ACopySentToBePlayedAgainBeforeTheRefusalComesStaysWithSave) {
    saveIntoTheSlotThatTheAmpPlaysAndTurnTheBassDown(3s);
    clock.advance(100ms);
    hub->selectPatch(2);
    clock.advance(100ms);
    hub->selectPatch(1);
    clock.advance(10s);

    EXPECT_EQ(hub->activePatchIndex(), 1);
    EXPECT_EQ(hub->activePatch()->name().trimmed(), "Louder");
    EXPECT_EQ(gain().patchParamValue(), 10);
    EXPECT_EQ(parameter(PRE_AMP_STAGE, "Bass").patchParamValue(), 0);
    EXPECT_TRUE(hub->activePatch()->isDirty());
    EXPECT_EQ(amp.activePreset().control(70), 127);
    EXPECT_EQ(amp.activePreset().control(71), 0);
    EXPECT_NE(amp.slot(1).name(), "Louder");
    EXPECT_EQ(screen.mainDials, hub->activePatch()->preAmp());

    // A look at the slot from the save dialog keeps the name that the amp plays.
    screen.dialogIsOpen = true;
    hub->lookUpAmpSlot(1);
    clock.advance(5s);
    EXPECT_EQ(hub->activePatch()->name().trimmed(), "Louder");
}

// Slot 0 is saved twice, and the amp's refusal of the first comes after the second has been stored.
TEST_F(AmpTiming, ALateRefusalDoesNotUndoALaterSaveIntoTheSlot) {
    startOn({});
    amp.faults = {.replyDelay = 2s, .refusesStores = true};
    save(turnTheGainUpOnTheAmp(), 0);
    clock.advance(300ms);
    amp.faults.refusesStores = false;
    turnOnTheAmpAndSave("B0 47 00", 0);
    clock.advance(10s);

    EXPECT_EQ(amp.slot(0).control(71), 0);
    EXPECT_EQ(hub->activePatch(), hub->zarnPatches()[0]);
    EXPECT_FALSE(hub->activePatch()->isDirty());
    EXPECT_EQ(parameter(PRE_AMP_STAGE, "Bass").patchParamValue(), 0);
    EXPECT_EQ(screen.mainDials, hub->activePatch()->preAmp());
}

// Under the dialog for slot 0 the amp goes to slot 30, not read yet, its gain is turned down there, and then
// slot 0's edits are undone.
TEST_F(AmpTiming, UndoingASlotThatTheAmpHasLeftKeepsTheEditsOfTheOneItPlays) {
    startOn({});
    const PatchPtr edited = turnTheGainUpOnTheAmp();
    amp.faults = {.replyDelay = 500ms};
    screen.dialogIsOpen = true;
    amp.send(hex("C0 1E"));
    clock.advance(50ms);
    amp.send(hex("B0 46 00"));
    clock.advance(50ms);
    hub->undoEdits(*edited);
    clock.advance(5s);
    screen.dialogIsOpen = false;
    hub->saveDialogClosed();
    clock.advance(5s);

    EXPECT_EQ(hub->activePatchIndex(), 30);
    EXPECT_EQ(amp.activePreset().control(70), 0);
    EXPECT_EQ(gain().patchParamValue(), 0);
    EXPECT_TRUE(hub->activePatch()->isDirty());
    EXPECT_FALSE(hub->zarnPatches()[0]->isDirty());
}

// The amp repeats each reply 1.5 s later, and the second save comes just before the repeat of the first's
// reply, which says the other thing.
TEST_F(AmpTiming, ARepeatedStoreReplyIsNotTakenForTheNextStoresReply) {
    for (const bool firstRefused : {true, false}) {
        SCOPED_TRACE(firstRefused ? "refused, then stored" : "stored, then refused");
        startOn({});
        amp.faults = {.replyDelay = 200ms, .repeatsAfter = 1500ms, .refusesStores = firstRefused};
        save(turnTheGainUpOnTheAmp(), 5);
        clock.advance(1600ms);
        amp.faults.refusesStores = !firstRefused;
        alerts.open.clear();
        turnOnTheAmpAndSave("B0 47 00", 5);
        clock.advance(10s);

        EXPECT_EQ(alerts.texts().size(), firstRefused ? 0 : 1);
        EXPECT_EQ(hub->activePatch()->isDirty(), firstRefused ? false : true);
        EXPECT_EQ(amp.slot(5).control(71) == 0, firstRefused);
        EXPECT_EQ(hub->zarnPatches()[5]->name().trimmed().toStdString(), amp.slot(5).name());
        EXPECT_EQ(parameter(PRE_AMP_STAGE, "Bass").patchParamValue(), 0);
        EXPECT_EQ(amp.activePreset().control(71), 0);
    }
}

// The app is away for a moment after a save into slot 5, so that no store awaits the amp's refusal: it
// comes after the return, or while the app is away and is dropped. Its repeat comes after the next save into
// the slot has gone out, before the reply to that one, and the amp stores that save.
TEST_F(AmpTiming, ARepeatOfAReplyThatNoStoreAwaitedIsNotTakenForTheNextStoresReply) {
    struct Case {
        const char* refusal;
        bool refusalSeen;
        Duration beforeGoingAway;
        Duration away;
        Duration untilTheNextSave;
    };
    const Case cases[]{
        {"comes after the return", true, 0ms, 100ms, 1500ms},
        {"comes while the app is away", false, 500ms, 700ms, 600ms},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.refusal);
        startOn({});
        amp.faults = {.replyDelay = 1s, .repeatsAfter = 1500ms, .refusesStores = true};
        alerts.open.clear();
        save(turnTheGainUpOnTheAmp(), 5);
        clock.advance(each.beforeGoingAway);
        runtime.deactivate();
        clock.advance(each.away);
        runtime.activate();
        clock.advance(each.untilTheNextSave);
        amp.faults.refusesStores = false;
        turnOnTheAmpAndSave("B0 47 00", 5);
        clock.advance(15s);

        ASSERT_EQ(amp.slot(5).control(71), 0);
        EXPECT_EQ(hub->zarnPatches()[5]->name().trimmed().toStdString(), amp.slot(5).name());
        EXPECT_EQ(hub->activePatch()->isDirty(), !(amp.activePreset() == amp.slot(hub->activePatchIndex())));
        EXPECT_EQ(screen.mainDials, hub->activePatch()->preAmp());
        // A refusal that was seen is known by its repeat; one that was dropped is put right by the read.
        if (each.refusalSeen) {
            EXPECT_THAT(alerts.texts(), IsEmpty());
            EXPECT_FALSE(hub->activePatch()->isDirty());
            EXPECT_EQ(amp.activePreset(), amp.slot(5));
        }
    }
}

// A prompt amp that repeats nothing: three saves into slot 5 within a few seconds, and it refuses the last.
TEST_F(AmpTiming, StoresInQuickSuccessionEachTakeTheirOwnReply) {
    startOn({});
    save(turnTheGainUpOnTheAmp(), 5);
    for (const char* edit : {"B0 47 00", "B0 48 00"}) {
        clock.advance(1s);
        amp.faults.refusesStores = QByteArray(edit) == "B0 48 00";
        turnOnTheAmpAndSave(edit, 5);
    }
    clock.advance(10s);

    EXPECT_THAT(alerts.texts(), ElementsAre("Error: There was an error sending the preset to ZARN."));
    EXPECT_EQ(amp.slot(5).control(71), 0);
    EXPECT_NE(amp.slot(5).control(72), 0);
    EXPECT_TRUE(hub->activePatch()->isDirty());
    EXPECT_EQ(parameter(PRE_AMP_STAGE, "Middle").patchParamValue(), 0);
    EXPECT_NE(parameter(PRE_AMP_STAGE, "Middle").savedPatchParamValue(), 0);
    EXPECT_EQ(amp.activePreset().control(72), 0);
}

// The pre-amp's model of slot 0 is changed on the amp. While the app is away, the amp goes back to the slot
// as stored and its gain is turned up there.
TEST_F(AmpTiming, WhatTheAmpPlaysIsMeasuredAgainstTheSlotWhenTheAppsPresetOfItHasAnotherModel) {
    startOn({});
    const int storedModel = hub->activePatch()->preAmp()->id;
    amp.send(hex("B0 52 03"));
    clock.settle();
    ASSERT_NE(hub->activePatch()->preAmp()->id, storedModel);
    runtime.deactivate();
    amp.send(hex("C0 00 B0 46 7F"));
    clock.settle();
    runtime.activate();
    clock.advance(5s);

    EXPECT_EQ(hub->activePatch()->preAmp()->id, storedModel);
    EXPECT_EQ(gain().patchParamValue(), 10);
    EXPECT_EQ(gain().savedPatchParamValue(), 7.1);
    EXPECT_TRUE(hub->activePatch()->isDirty());
}

// Slot 5 is saved three times, 1.2 and 0.2 s apart. The amp stores the first and refuses the others; it
// answers each a second late and repeats the answer half a second later, so that the first's repeat comes
// between the second and the third store and their replies.
TEST_F(AmpTiming, StoresAnsweredCloseTogetherHaveTheirSlotReadAfterwards) {
    startOn({});
    amp.faults = {.replyDelay = 1s, .repeatsAfter = 500ms};
    save(turnTheGainUpOnTheAmp(), 5);
    clock.advance(1200ms);
    amp.faults.refusesStores = true;
    for (const char* edit : {"B0 47 00", "B0 48 00"}) {
        turnOnTheAmpAndSave(edit, 5);
        clock.advance(200ms);
    }
    clock.advance(15s);

    ASSERT_EQ(amp.slot(5).control(70), 127);
    ASSERT_NE(amp.slot(5).control(71), 0);
    EXPECT_EQ(hub->activePatch()->isDirty(), !(amp.activePreset() == amp.slot(5)));
    EXPECT_EQ(parameter(PRE_AMP_STAGE, "Bass").patchParamValue() == 0, amp.activePreset().control(71) == 0);
    EXPECT_NE(parameter(PRE_AMP_STAGE, "Bass").savedPatchParamValue(), 0);
}

// Slot 1 has been saved into, and then the amp sends the names of the first nine slots, as they were before.
TEST_F(AmpTiming, NamesThatNobodyAskedForDoNotRenameASlotWhoseNameIsKnown) {
    startOn({});
    ASSERT_THAT(save(hub->activePatch(), 1), ElementsAre(Saved));
    QByteArray names;
    for (int slot = 0; slot < 9; ++slot)
        names += QByteArray("Old Name").leftJustified(PATCH_NAME_LENGTH, ' ').toHex(' ') + ' ';
    midiArrives(sysEx("72 06 00 " + names.trimmed()));

    EXPECT_EQ(hub->zarnPatches()[1]->name().trimmed(), "Louder");
    EXPECT_EQ(hub->zarnPatches()[2]->name().trimmed().toStdString(), amp.slot(2).name());
}

// The amp goes away before it has answered a store into slot 5, and when it is back it refuses one into 7.
TEST_F(AmpTiming, AStoreUnansweredWhenTheAmpWentAwayDoesNotTakeTheReplyToTheNextOne) {
    startOn({});
    amp.faults.silent = true;
    save(turnTheGainUpOnTheAmp(), 5);
    amp.switchOff();
    clock.advance(1s);
    amp.faults = {.refusesStores = true};
    amp.switchOn();
    clock.advance(15s);
    ASSERT_EQ(hub->patchMode(), PatchMode::ZARN);
    alerts.open.clear();
    save(turnTheGainUpOnTheAmp(), 7);
    clock.advance(5s);

    EXPECT_THAT(alerts.texts(), ElementsAre("Error: There was an error sending the preset to ZARN."));
    for (const int slot : {5, 7})
        EXPECT_EQ(hub->zarnPatches()[slot]->name().trimmed().toStdString(), amp.slot(slot).name()) << slot;
}

} // namespace
} // namespace tessary::test
