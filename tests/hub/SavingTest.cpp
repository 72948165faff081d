/*
 * Saves an edited preset to an amp slot, a library slot or both, from either mode, and checks what
 * is sent, stored, shown and reported. startEditing makes the edit arrive from the amp and
 * remembers the patch; save passes that patch to the hub and gathers the results its callback
 * receives. When both places are asked for, StoredOnAmp comes first and the library's outcome
 * second. The failure tests make the amp refuse stores or delete database rows, then check that
 * the edits are still there to be saved again or undone.
 */
#include "services/TessaryService/PatchSyncManager.h"
#include "tests/support/HubTest.h"

namespace tessary::test {
namespace {

using enum SaveResult;

// The helpers share the member edited: save passes it on as it stands, so a test has to call
// startEditing or assign it first.
class Saving : public HubTest {
protected:
    // Turns the gain of preset 0 right up on the amp, and opens the dialog.
    void startEditing(PatchMode mode) {
        if (mode == PatchMode::ZARN)
            startConnected();
        else
            startConnectedInLibraryMode();
        amp.send(hex("B0 46 7F"));
        clock.settle();
        // Kept as a pointer, so that tests can tell whether the hub still uses this very object
        // after a failure or has put another patch in its place.
        edited = hub->activePatch();
        screen.dialogIsOpen = true;
    }

    std::vector<SaveResult> save(std::optional<int> ampSlot, std::optional<int> librarySlot,
                                 const QString& title = "Louder") {
        std::vector<SaveResult> results;
        hub->savePatch({edited, title, ampSlot, librarySlot}, {this, [&](SaveResult result) {
                                                                   results.push_back(result);
                                                                   // StoredOnAmp keeps the dialog open too, since the
                                                                   // library half of the save is still to come.
                                                                   screen.dialogIsOpen = result != Saved;
                                                               }});
        clock.settle();
        return results;
    }

    // Each message in short: a preset message by its command, subcommand and slot.
    QString takeSentInShort() {
        QStringList messages;
        for (const Bytes& message : takeSent()) {
            // Takes bytes 7 to 9 of a SysEx, which must therefore be at least ten bytes long;
            // shorter MIDI messages are kept whole. A SysEx with 72 02 05 at those places becomes
            // 720205, and C0 05 becomes c005.
            const ByteSpan gist = message[0] == 0xF0 ? ByteSpan(message).subspan(7, 3) : message;
            messages << QByteArrayView(gist.data(), std::ssize(gist)).toByteArray().toHex();
        }
        return messages.join(' ');
    }

    // Dial 0 of the pre-amp is the one that control 46 hex, 70 decimal, moves: byte 7F reads as 10
    // here.
    double gainOf(const PatchPtr& patch) { return patch->preAmp()->DeviceParameters[0]->patchParamValue(); }

    PatchPtr edited;
};

TEST_F(Saving, EachModeAndChoiceOfPlacesSendsItsMessagesInOrder) {
    struct Case {
        PatchMode mode;
        std::optional<int> ampSlot;
        std::optional<int> librarySlot;
        const char* sent;
        int activeAfterwards;
    };
    // In amp mode the preset active afterwards is the amp slot saved to, or still 0 if only the
    // library was chosen. In library mode it is the library slot, or still 0 if only the amp was
    // chosen.
    const Case cases[]{
        {PatchMode::ZARN, 5, {}, "720205 730205 720100 c005", 5},
        {PatchMode::ZARN, {}, 7, "c000 720100", 0},
        {PatchMode::ZARN, 6, 8, "720206 730206 c006 720100", 6},
        {PatchMode::TESSARY, 9, {}, "720209 730209 730200", 0},
        {PatchMode::TESSARY, {}, 2, "730202 730202", 2},
        {PatchMode::TESSARY, 3, 4, "720203 730203 730204 730204", 4},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.sent);
        // The rows share one fixture, so the amp is switched off and on to give each row a new
        // connection before its edit.
        amp.switchOff();
        amp.switchOn();
        startEditing(each.mode);
        const std::vector<SaveResult> results = save(each.ampSlot, each.librarySlot);

        // With a single place there is one result, so front and back are the same Saved. With two
        // places the list begins with StoredOnAmp.
        EXPECT_EQ(results.front(), each.ampSlot && each.librarySlot ? StoredOnAmp : Saved);
        EXPECT_EQ(results.back(), Saved);
        EXPECT_EQ(takeSentInShort(), each.sent);
        EXPECT_EQ(screen.selectedPatch, each.activeAfterwards);
        EXPECT_FALSE(hub->activePatch()->isDirty());
        EXPECT_LT(gainOf(hub->loadedPatches()[0]), 10) << "the edited preset is as stored again";
        if (each.ampSlot)
            EXPECT_EQ(amp.slot(*each.ampSlot).control(70), 127);
    }

    // Starting again makes the hub load its presets anew, so these checks concern what was stored
    // and not objects left from the saves. The slots are the library slots of the rows above.
    start();
    for (const int slot : {2, 4, 7, 8}) {
        EXPECT_EQ(hub->tessaryPatches()[slot]->name(), "Louder");
        EXPECT_EQ(gainOf(hub->tessaryPatches()[slot]), 10);
    }
}

TEST_F(Saving, AfterAStoreThatTheAmpRefusesTheEditsStayToBeSavedAgainAndTheAmpPlaysThem) {
    struct Case {
        PatchMode mode;
        std::optional<int> ampSlot;
        std::optional<int> librarySlot;
        Duration replyDelay;
        const char* sent;
    };
    // The amp-mode rows end with c000 730200, which goes back to slot 0, where the edits began. In
    // the row for slot 5 that comes after c005 has already moved the amp away. Library-mode rows
    // send no program change.
    const Case cases[]{
        {PatchMode::ZARN, 0, {}, {}, "720200 730200 c000 730200"},
        {PatchMode::ZARN, 5, {}, {}, "720205 730205 720100 c005 c000 730200"},
        {PatchMode::ZARN, 0, 3, {}, "720200 730200 c000 730200"},
        // The amp's refusal comes before the library has answered, and then after it: the library's read-back
        // waits for the amp.
        {PatchMode::ZARN, 0, 3, 300ms, "720200 730200 c000 730200"},
        {PatchMode::TESSARY, 9, {}, {}, "720209 730209 730200"},
        {PatchMode::TESSARY, 9, {}, 300ms, "720209 730209 730200"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.sent);
        amp.switchOff();
        amp.switchOn();
        // Assigning the whole struct also resets the replyDelay of the previous row. The new delay
        // is set only after startEditing, so connecting and editing run without it.
        amp.faults = {.refusesStores = true};
        startEditing(each.mode);
        amp.faults.replyDelay = each.replyDelay;
        alerts.open.clear();
        save(each.ampSlot, each.librarySlot);
        // Outlasts the 300 ms reply delay, so that a late refusal has been dealt with before the
        // checks.
        clock.advance(1s);

        EXPECT_EQ(takeSentInShort(), each.sent);
        EXPECT_THAT(alerts.texts(), ElementsAre("Error: There was an error sending the preset to ZARN."));
        EXPECT_EQ(hub->activePatch(), edited);
        EXPECT_TRUE(edited->isDirty());
        EXPECT_EQ(gainOf(edited), 10);
        EXPECT_EQ(screen.mainDials, edited->preAmp());
        EXPECT_EQ(amp.activePreset().control(70), 127);
        EXPECT_NE(hub->zarnPatches()[*each.ampSlot]->name(), "Louder");
    }
}

TEST_F(Saving, ALibraryPresetStoredOnTheAmpAndReadBackKeepsItsValuesInBothPlaces) {
    // The fixed order by parameterId lets the rows read before and after the round trip be
    // compared as plain lists.
    const QString valuesOfTheFirstSlot =
        "SELECT parameterId, value FROM patchParameter "
        "JOIN patch ON patch.id = patchId WHERE number = 0 ORDER BY parameterId";
    startConnectedInLibraryMode();
    const QStringList stored = sql(valuesOfTheFirstSlot);
    edited = hub->activePatch();
    ASSERT_THAT(save(7, {}, "First Light"), ElementsAre(Saved));
    const SimulatedPreset onTheAmp = amp.slot(7);

    hub->togglePatchMode();
    // The program change comes from the amp's side and makes slot 7 active, so the patch saved
    // next is the one read back from the amp. Its values then go to amp slot 8 and to library slot
    // 0, where they began; a rounding difference on the way would show in either comparison.
    amp.send(hex("C0 07"));
    clock.settle();
    edited = hub->activePatch();
    ASSERT_EQ(edited->number(), 7);
    EXPECT_THAT(save(8, 0, "First Light"), ElementsAre(StoredOnAmp, Saved));

    EXPECT_EQ(sql(valuesOfTheFirstSlot), stored);
    EXPECT_EQ(amp.slot(8), onTheAmp);
}

TEST_F(Saving, ABadTitleOrAMissingAmpSavesNothing) {
    startEditing(PatchMode::TESSARY);
    // The amp is still connected here, so the title alone stops the save. The tab is taken out,
    // giving TabTitle, which is why the query below looks for that name as well.
    EXPECT_THAT(save(5, 5, "Tab\tTitle"), ElementsAre(InvalidTitle));
    amp.switchOff();
    clock.settle();
    // Both places are asked for, yet without an amp the library half is not carried out either.
    EXPECT_THAT(save(5, 5), ElementsAre(NoAmp));

    EXPECT_THAT(alerts.texts(), ElementsAre("Please Re-save: Invalid characters removed from Preset Name.",
                                            "Cannot save to amp: No ZARN unit is connected."));
    EXPECT_THAT(sql("SELECT id FROM Patch WHERE name IN ('Louder', 'TabTitle')"), IsEmpty());
}

TEST_F(Saving, DuringASyncOnlyTheAmpTakesIt) {
    startEditing(PatchMode::TESSARY);
    // There is no settle between this call and the save, so the save is requested while the sync
    // is still under way.
    hub->patchSyncManager()->startPatchesSync();

    EXPECT_THAT(save(5, 5), ElementsAre(StoredOnAmp, Refused));
    EXPECT_EQ(amp.slot(5).name(), "Louder");
    EXPECT_EQ(hub->tessaryPatches()[5]->name(), "Main Stage");
    EXPECT_EQ(alerts.open.at(0).title, "Patch Cannot Be Saved");
}

TEST_F(Saving, WhenTheDatabaseFailsTheSlotAndTheEditsAreAsBefore) {
    startEditing(PatchMode::TESSARY);
    // Row ids are one higher than slots: id 6 is slot 5. The hub has loaded the library already,
    // so it still lists the preset and learns of the loss only when it writes.
    sql("DELETE FROM Patch WHERE id = 6");

    EXPECT_THAT(save({}, 5), ElementsAre(Failed));
    EXPECT_EQ(alerts.open.at(0).title, "Error Saving Patch");
    EXPECT_EQ(hub->tessaryPatches()[5]->name(), "Main Stage");
    EXPECT_EQ(hub->activePatch(), edited);
    EXPECT_TRUE(edited->isDirty());
}

TEST_F(Saving, WhenTheAmpRefusesAndTheDatabaseFailsUndoStillBringsTheStoredPresetBack) {
    amp.faults.refusesStores = true;
    startEditing(PatchMode::ZARN);
    sql("DELETE FROM Patch WHERE id = 6");
    ASSERT_THAT(save(0, 5), ElementsAre(StoredOnAmp, Failed));

    // Neither place has taken the edits, so undo must return to the preset as stored, on the hub
    // and in the sound the amp plays.
    hub->undoEdits(*edited);
    clock.settle();
    EXPECT_FALSE(screen.dialogIsOpen);
    EXPECT_LT(gainOf(hub->activePatch()), 10);
    EXPECT_LT(amp.activePreset().control(70), 127);
}

TEST_F(Saving, AGapInTheLibraryDoesNotShiftTheSlots) {
    start();
    // Id 3 is slot 2. If slots were counted by row position, the rows left would be 1, 2, 4, 5, 6,
    // 7 and slot 5 would land on id 7; the check below expects id 6.
    sql("DELETE FROM Patch WHERE id = 3");
    amp.switchOff();
    amp.switchOn();
    startEditing(PatchMode::TESSARY);

    EXPECT_THAT(save({}, 2), ElementsAre(Refused));
    EXPECT_EQ(alerts.open.at(0).title, "Patch Save Error");
    EXPECT_THAT(save({}, 5), ElementsAre(Saved));
    EXPECT_THAT(sql("SELECT id FROM Patch WHERE name = 'Louder'"), ElementsAre("6"));
    EXPECT_EQ(hub->activePatch()->number(), 5);
}

TEST_F(Saving, UndoBringsTheStoredPresetBackToTheScreenAndTheAmp) {
    // Undo is tried in both modes, because the stored preset comes from the amp in one and from
    // the library in the other.
    for (const PatchMode mode : {PatchMode::ZARN, PatchMode::TESSARY}) {
        amp.switchOff();
        amp.switchOn();
        startEditing(mode);
        hub->undoEdits(*edited);
        clock.settle();

        EXPECT_FALSE(screen.dialogIsOpen);
        EXPECT_LT(gainOf(hub->activePatch()), 10);
        EXPECT_EQ(screen.mainDials, hub->activePatch()->preAmp());
        EXPECT_LT(amp.activePreset().control(70), 127);
    }
}

TEST_F(Saving, LookingAtSlotsReadsThemAfreshButCostsNoEdits) {
    startEditing(PatchMode::ZARN);
    // Changed directly on the simulated amp, so the hub's copy of the name is out of date until
    // the slot is looked up.
    amp.slot(40).setName("Changed On Stage");
    hub->lookUpAmpSlot(40);
    // Slot 0 is the one being edited. Reading it again must not replace the active patch, or the
    // edits would be lost.
    hub->lookUpAmpSlot(0);
    clock.settle();

    EXPECT_THAT(screen.slotsLookedUp, ElementsAre(40, 0));
    EXPECT_EQ(hub->zarnPatches()[40]->name().trimmed(), "Changed On Stage");
    EXPECT_EQ(hub->activePatch(), edited);
}

} // namespace
} // namespace tessary::test
