/*
 * Drives the dialog that saves a preset to the amp, the library or both, with a simulated amp and
 * a clock that moves only when told to. The fixture's helpers make an edit, open the dialog, type
 * a title and turn the slot pickers. The tests then save, undo or close, and compare up to four
 * views of the outcome: the texts on screen, the messages the amp got, the amp's slots and the
 * database. Reading the amp's messages also empties their log, so each check covers just the steps
 * since the one before, and the order of checks matters.
 */
#include "hub/Hub.h"
#include "tests/support/AppTest.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/Hex.h"

namespace tessary::test {
namespace {

using testing::IsSupersetOf;

constexpr int GAIN = 70;
constexpr int FULL = 127;
constexpr double SLOT_WIDTH = 100;

class SavePreset : public ConnectedApp {
protected:
    void switchToLibraryMode() {
        screen.tap("@slave");
        clock.advance(1s);
    }

    // Turns the gain right up on the amp, and taps SAVE on the card.
    void editAndOpen() {
        // Control 0x46 is 70, which is GAIN, and 0x7F is 127, which is FULL. Comparing a preset's
        // GAIN with FULL therefore tells whether this edit has reached it.
        amp.send(hex("B0 46 7F"));
        screen.tap("SAVE");
        clock.advance(500ms);
        // Drops what the edit and the opening caused, so that the first sent() of a test starts
        // with the open dialog.
        amp.clearReceived();
    }

    void typeTitle(const QString& title) {
        screen.tap(QPointF(400, 170));
        screen.play("type \"" + title + '"');
    }

    // The picker has no text of its own to look for, so its place is taken from its label: 130
    // below the middle of "AMP" or "LIBRARY".
    QPointF pickerOf(const QString& place) { return {352, screen.middleOf(place).y() + 130}; }

    // Drags the picker on by that many slots, and leaves its spinner open.
    void turn(const QString& place, int slots) {
        // The finger goes left to reach higher slots: two slots on from x = 352 end at 152.
        const QPointF to = pickerOf(place) - QPointF(slots * SLOT_WIDTH, 0);
        screen.press(pickerOf(place));
        clock.advance(300ms);
        // The finger stops one pixel short and then moves that last pixel, so the final step
        // before the release is a tiny one.
        screen.move(to + QPointF(1, 0));
        screen.move(to);
        screen.release();
    }

    // Unlike turn() alone, this waits until the picker has come to rest and the slot in view
    // counts as looked at, which may send a read to the amp.
    void pick(const QString& place, int slots) {
        turn(place, slots);
        clock.advance(1s);
    }

    void tapAndWait(const QString& what) {
        screen.tap(what);
        clock.advance(1s);
    }

    // What the amp has been sent since it was last asked, in words.
    QStringList sent() {
        clock.settle();
        QStringList messages;
        for (const Bytes& bytes : amp.received()) {
            // A program change is only two bytes long, so it has to be recognised before bytes 7
            // to 10 are looked at.
            if (bytes[0] == 0xC0) {
                messages << QString("select %1").arg(bytes[1]);
            } else if (bytes[8] == 1) {
                messages << QString("read %1").arg(bytes[9]);
            } else {
                // The name is a fixed field of 18 bytes from byte 10 on. Trimming takes off its
                // padding, so the expected lists can say "Loud".
                const QString name = QString::fromLatin1(QByteArrayView(&bytes[10], 18)).trimmed();
                messages << (bytes[7] == 0x72 ? QString("store %1 ").arg(bytes[9]) : "play ") + name;
            }
        }
        amp.clearReceived();
        return messages;
    }

    QStringList slotsNamed(const QString& name) {
        return sql("SELECT number FROM patch WHERE name = '" + name + "' ORDER BY number");
    }

    bool isOpen() { return screen.shows("SAVE PRESET"); }
};

// One way to save: the mode it starts in, the boxes that are to be ticked, the messages that SAVE
// must cause, in order, and texts that the card must show afterwards.
struct Save {
    const char* name;
    bool ampMode;
    bool toAmp;
    bool toLibrary;
    QStringList sent;
    QStringList card;
};

void PrintTo(const Save& save, std::ostream* out) {
    *out << save.name;
}

class EachWayToSave : public SavePreset, public testing::WithParamInterface<Save> {};

INSTANTIATE_TEST_SUITE_P(
    , EachWayToSave,
    testing::Values(Save{"AmpToAmp",
                         true,
                         true,
                         false,
                         {"store 1 Loud", "play Loud", "read 0", "select 1"},
                         {"01", "Loud"}},
                    Save{"AmpToLibrary", true, false, true, {"select 0", "read 0"}, {"00", "Amber Chime"}},
                    Save{"AmpToBoth",
                         true,
                         true,
                         true,
                         {"store 1 Loud", "play Loud", "select 1", "read 0"},
                         {"01", "Loud"}},
                    Save{"LibraryToAmp",
                         false,
                         true,
                         false,
                         {"store 1 Loud", "play Loud", "play First Light"},
                         {"00", "First Light"}},
                    Save{"LibraryToLibrary", false, false, true, {"play Loud", "play Loud"}, {"02", "Loud"}},
                    Save{"LibraryToBoth",
                         false,
                         true,
                         true,
                         {"store 1 Loud", "play Loud", "play Loud", "play Loud"},
                         {"02", "Loud"}}),
    testing::PrintToStringParamName());

TEST_P(EachWayToSave, SendsItsMessagesInOrderAndLeavesNothingUnsaved) {
    const Save& save = GetParam();
    if (!save.ampMode)
        switchToLibraryMode();
    editAndOpen();
    typeTitle("Loud");
    // The dialog opens with only the box of the current mode ticked, and a tap flips a box, so
    // just the boxes that differ are tapped. AmpToLibrary taps both; LibraryToBoth taps AMP alone.
    if (save.toAmp != save.ampMode)
        screen.tap("AMP");
    if (save.toLibrary == save.ampMode)
        screen.tap("LIBRARY");
    pick("AMP", 1);
    pick("LIBRARY", 2);
    // Looking at slot 1 costs a read only if the amp's box is ticked. This call also clears the
    // log, so the next one sees nothing but the save.
    EXPECT_EQ(sent(), save.toAmp ? QStringList{"read 1"} : QStringList());

    tapAndWait("SAVE");

    EXPECT_EQ(sent(), save.sent);
    EXPECT_THAT(screen.texts(), IsSupersetOf(save.card));
    EXPECT_FALSE(screen.shows("SAVE"));
    EXPECT_FALSE(hub().loadedPatches()[0]->isDirty());
    // The two saves go to different numbers, amp slot 1 and library slot 2, so a mix-up of the
    // pickers would show. A box left unticked must leave its place untouched.
    EXPECT_EQ(amp.slot(1).control(GAIN) == FULL, save.toAmp);
    EXPECT_EQ(slotsNamed("Loud"), save.toLibrary ? QStringList{"2"} : QStringList());
}

TEST_F(SavePreset, ASavedPresetIsThereAfterARestartAndTheAmpKeepsEighteenLetters) {
    switchToLibraryMode();
    editAndOpen();
    // Without its trailing space the title has 19 letters, one more than the amp keeps. The
    // library must still have all of them.
    typeTitle("Nineteen Characters ");
    screen.tap("AMP");
    tapAndWait("SAVE");
    EXPECT_EQ(amp.slot(0).name(), "Nineteen Character");

    // With the amp off, the title and the gain seen after the restart can't have come from its
    // slots.
    amp.switchOff();
    restart();
    EXPECT_TRUE(screen.shows("Nineteen Characters"));
    EXPECT_EQ(hub().activePatch()->preAmp()->getParameterMidiValue("Gain"), FULL);
}

TEST_F(SavePreset, AnEffectKnobTurnedOnTheAmpIsStoredAsShownAndOpeningItsPanelLaterChangesNothing) {
    switchToLibraryMode();
    // Control 0x6E is 110, the midiCode in the query below. The value 0x2A is 42, and 42 / 127 *
    // 10 = 3.307, which is shown and stored as 3.3.
    amp.send(hex("B0 6E 2A"));
    screen.tap("SAVE");
    clock.advance(500ms);
    tapAndWait("SAVE");
    EXPECT_THAT(sql("SELECT value FROM patchParameter JOIN parameter ON parameter.id = parameterId "
                    "JOIN patch ON patch.id = patchId WHERE patch.number = 0 AND midiCode = 110"),
                ElementsAre("3.3"));

    screen.openPanel("FX");
    tapAndWait("REVERB");
    EXPECT_TRUE(screen.shows("3.3"));
    // If opening the panel wrote the rounded value back as an edit, the SAVE button would return.
    EXPECT_FALSE(screen.shows("SAVE"));
}

TEST_F(SavePreset, ARowsArrowCopiesThatPresetEvenWithoutATitle) {
    switchToLibraryMode();
    screen.openPanel("LIBRARY");
    screen.tap(QPointF(600, screen.middleOf("Sunday Porch").y()));
    clock.advance(200ms);
    screen.tap("AMP");
    typeTitle("");
    EXPECT_THAT(screen.texts(), IsSupersetOf({"Preset Title", "Brittle Crunch"}));
    tapAndWait("SAVE");

    // An empty title is kept as it is in both places, rather than replaced by the old name.
    EXPECT_EQ(amp.slot(1).name(), "");
    EXPECT_THAT(slotsNamed(""), ElementsAre("1"));
    EXPECT_TRUE(screen.shows("Porch Light"));
}

TEST_F(SavePreset, UndoBringsTheStoredPresetBackInBothModes) {
    // The first round runs in amp mode, where the stored preset is read from the amp again before
    // it is played. The second runs in library mode and needs no read.
    for (const QStringList& expected : {QStringList{"read 0", "play Amber Chime"}, {"play First Light"}}) {
        editAndOpen();
        tapAndWait("UNDO");
        EXPECT_EQ(sent(), expected);
        EXPECT_FALSE(screen.shows("SAVE"));
        EXPECT_LT(amp.activePreset().control(GAIN), FULL);
        if (screen.shows("@slave"))
            switchToLibraryMode();
    }
}

TEST_F(SavePreset, AnUndoWaitsForItsOwnSlotAlsoWhenTheDialogIsClosedMeanwhile) {
    amp.faults.replyDelay = 400ms;
    editAndOpen();
    pick("AMP", 1);
    clock.advance(200ms);
    screen.tap("UNDO");
    // Replies take 400 ms, so 300 ms after the tap an answer to UNDO's own read can't be there
    // yet. An answer about slot 1 must not be taken for it.
    clock.advance(300ms);
    ASSERT_TRUE(isOpen()) << "only the slot that was looked at has come";

    tapAndWait("@fx_close");
    EXPECT_FALSE(screen.shows("SAVE"));
    EXPECT_LT(amp.activePreset().control(GAIN), FULL);
}

TEST_F(SavePreset, UndoActsOnTheDialogsPresetWhenTheModeHasChangedUnderIt) {
    editAndOpen();
    // Losing the amp puts the app in library mode while the dialog still holds the amp's preset,
    // so UNDO has to clean zarnPatches() and not the library's list.
    amp.switchOff();
    tapAndWait("UNDO");
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(hub().zarnPatches()[0]->isDirty());

    // The same the other way round: a library preset is edited, and the amp comes back while the
    // dialog is open.
    hub().togglePower(CABINET_STAGE);
    tapAndWait("SAVE");
    amp.switchOn();
    clock.advance(7s);
    ASSERT_TRUE(screen.shows("PRESET"));
    tapAndWait("UNDO");
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(hub().tessaryPatches()[0]->isDirty());
}

TEST_F(SavePreset, ClosedOrDraggedShutItKeepsTheEditsAndHearsNoMoreOfTheAmp) {
    editAndOpen();
    turn("AMP", 1);
    tapAndWait("@fx_close");
    // The spinner was still open, so slot 1 never counted as looked at and no read went out.
    EXPECT_THAT(sent(), IsEmpty());
    tapAndWait("SAVE");
    screen.closePanel();
    EXPECT_TRUE(hub().activePatch()->isDirty());

    amp.send(hex("C0 2A"));
    clock.advance(2s);
    // 0x2A is 42. The amp's new slot and its two neighbours are read once each, with no extra read
    // on behalf of the closed dialog.
    EXPECT_THAT(sent(), ElementsAre("read 42", "read 43", "read 41"));
    screen.openPanel("PRESET");
    EXPECT_FALSE(isOpen());
}

TEST_F(SavePreset, SaveGoesToTheSlotInViewAndWaitsWhileThePickerTurns) {
    editAndOpen();
    // A slide of 100 in 64 ms is quick enough to leave the picker turning, and a SAVE tapped then
    // must send nothing.
    screen.drag(pickerOf("AMP"), pickerOf("AMP") - QPointF(100, 0), 64ms);
    screen.tap("SAVE");
    EXPECT_THAT(sent(), IsEmpty());
    tapAndWait("@fx_close");

    tapAndWait("SAVE");
    turn("AMP", 3);
    tapAndWait("SAVE");
    // The store goes out although slot 3 was not read first.
    EXPECT_THAT(sent(), ElementsAre("store 3 Amber Chime", "play Amber Chime", "read 0", "select 3"));
}

TEST_F(SavePreset, ASlowAnswerAboutTheSlotDoesNotBringBackWhatTheSaveReplaced) {
    amp.faults.replyDelay = 300ms;
    editAndOpen();
    typeTitle("Loud");
    pick("AMP", 1);
    tapAndWait("SAVE");
    // An answer with the old contents of slot 1 would put the old name back on the card.
    EXPECT_THAT(screen.texts(), IsSupersetOf({"01", "Loud"}));
}

TEST_F(SavePreset, AProgramChangeOrALibraryReloadChangesNeitherThePresetNorItsSlots) {
    editAndOpen();
    screen.tap("LIBRARY");
    // The amp moves to slot 42 and the library is loaded afresh, yet the save must still go to
    // number 0 in both places.
    amp.send(hex("C0 2A"));
    hub().getPatchesFromDb();
    clock.advance(1s);
    tapAndWait("SAVE");

    EXPECT_EQ(amp.slot(0).control(GAIN), FULL);
    EXPECT_EQ(amp.slot(42).name(), "Cinder Rumble");
    EXPECT_THAT(slotsNamed("Amber Chime"), ElementsAre("0"));
}

TEST_F(SavePreset, UnderTheDialogTheAmpsPresetButtonsCostOneReadEachAndMoveNothingUntilItCloses) {
    // The name is changed in the amp itself, so the app can learn of it only through a read.
    amp.slot(1).setName("Renamed On Stage");
    editAndOpen();
    amp.send(hex("C0 01"));
    clock.advance(8s);
    EXPECT_THAT(sent(), ElementsAre("read 2", "read 1"));
    EXPECT_FALSE(screen.shows("Renamed On Stage"));
    amp.send(hex("C0 2A"));
    clock.advance(8s);
    EXPECT_THAT(sent(), ElementsAre("read 42", "read 43", "read 41"));
    EXPECT_FALSE(screen.shows("Gain")) << "the dials wait for the dialog to close";

    tapAndWait("@fx_close");
    EXPECT_THAT(screen.texts(), IsSupersetOf({"42", "Cinder Rumble", "Gain"}));
    EXPECT_FALSE(screen.shows("SAVE"));
    EXPECT_EQ(hub().zarnPatches()[1]->name().trimmed(), "Renamed On Stage");
    EXPECT_TRUE(hub().zarnPatches()[0]->isDirty());
    // What was read under the dialog is used when it closes, so nothing is asked for twice.
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(SavePreset, WithoutTheAmpItsBoxIsUntickedAndOnlyTheLibraryTakesThePreset) {
    editAndOpen();
    screen.tap("LIBRARY");
    amp.switchOff();
    // SAVE is refused and takes the tick from the amp's box; a tap on AMP then tries to set it
    // again and is refused too. Neither may write to the library, although its box is ticked.
    for (const QString what : {"SAVE", "AMP"}) {
        screen.tap(what);
        EXPECT_THAT(screen.texts(), IsSupersetOf({"Cannot save to amp", "No ZARN unit is connected."}));
        screen.tap("OK");
    }
    EXPECT_THAT(slotsNamed("Amber Chime"), IsEmpty());

    tapAndWait("SAVE");
    EXPECT_THAT(slotsNamed("Amber Chime"), ElementsAre("0"));
    EXPECT_FALSE(isOpen());
}

TEST_F(SavePreset, ATitleThatTheAmpCannotShowIsCleanedForASecondSave) {
    editAndOpen();
    typeTitle("Café Noir");
    screen.tap("SAVE");
    EXPECT_TRUE(screen.shows("Please Re-save"));
    EXPECT_THAT(sent(), IsEmpty());

    screen.tap("OK");
    screen.tap("SAVE");
    // The letter that the amp can't show is dropped, not replaced.
    EXPECT_EQ(amp.slot(0).name(), "Caf Noir");
}

TEST_F(SavePreset, AfterAFailureOfTheDatabaseTheEditsStillPlayAndCanBeSavedAgain) {
    // The trigger makes an insert into patchDevice fail, so the save breaks off inside the
    // database.
    sql("CREATE TRIGGER refusal BEFORE INSERT ON patchDevice BEGIN SELECT RAISE(ABORT, 'refused'); END");
    editAndOpen();
    screen.tap("AMP");
    screen.tap("LIBRARY");
    screen.tap("SAVE");
    EXPECT_TRUE(screen.shows("Error Saving Patch"));
    // The list in memory must not run ahead of the database: slot 0 keeps its old name.
    EXPECT_EQ(hub().tessaryPatches()[0]->name(), "First Light");
    EXPECT_EQ(amp.activePreset().control(GAIN), FULL);

    sql("DROP TRIGGER refusal");
    screen.tap("OK");
    // The failure has cleared the boxes, so this tap saves nothing until LIBRARY is ticked again.
    screen.tap("SAVE");
    EXPECT_THAT(slotsNamed("Amber Chime"), IsEmpty()) << "no box is ticked";
    screen.tap("LIBRARY");
    screen.tap("SAVE");
    EXPECT_THAT(slotsNamed("Amber Chime"), ElementsAre("0"));
}

TEST_F(SavePreset, AStoreThatTheAmpRefusesLeavesTheEditsPlayingAndReadyToSaveAgain) {
    amp.faults.refusesStores = true;
    editAndOpen();
    tapAndWait("SAVE");
    // "10.0" is the edited gain, 127 on the dial's scale, so the card still shows the edit.
    EXPECT_THAT(screen.texts(),
                IsSupersetOf({"There was an error sending the preset to ZARN.", "10.0", "SAVE"}));
    EXPECT_EQ(amp.activePreset().control(GAIN), FULL);
    EXPECT_LT(amp.slot(0).control(GAIN), FULL);

    amp.faults.refusesStores = false;
    screen.tap("OK");
    // This tap opens the dialog again; the one after the wait does the saving.
    screen.tap("SAVE");
    clock.advance(500ms);
    tapAndWait("SAVE");
    EXPECT_EQ(amp.slot(0).control(GAIN), FULL);
    EXPECT_TRUE(screen.shows("10.0"));
    EXPECT_FALSE(screen.shows("SAVE"));
}

TEST_F(SavePreset, ASlotThatWasNotReadCanBeSavedOnceItHasCome) {
    amp.faults.replyDelay = 1s;
    screen.openPanel("PRESET");
    screen.tap(QPointF(600, screen.middleOf("05").y()));
    clock.advance(200ms);
    // Only 200 ms of the one second have passed, so the preset to be saved isn't known yet and no
    // store may go out.
    screen.tap("SAVE");
    EXPECT_THAT(sent(), ElementsAre("read 5"));

    clock.advance(1s);
    screen.tap("SAVE");
    EXPECT_THAT(sent(), testing::Contains("store 5 Glassy Lead"));
}

} // namespace
} // namespace tessary::test
