/*
 * Drives the hub's editing calls against a simulated amp, then compares the bytes the amp
 * received, the redraws the screen noted and the state of the active patch. A test first picks
 * library or amp mode through its start call, because the mode decides how much of a changed
 * effect is sent. Edits come from two sides: calls on the hub, and control changes that arrive
 * from the amp. takeSent hands over the messages gathered so far and forgets them, so a second
 * call sees only what came later.
 */
#include "core/events/ControlChangeEvent.h"
#include "tests/support/HubTest.h"

namespace tessary::test {
namespace {

using Sent = SimulatedAmp::Message;

// Library preset 0 has the compressor, the chorus at rate 0.6, depth 30 and mix 30, and its delay switched
// off.
using Editing = HubTest;

TEST_F(Editing, DialsAndPowerButtonsGoOutAsControlChanges) {
    startConnectedInLibraryMode();
    const PatchPtr patch = hub->activePatch();

    hub->onControlChange({.parameter = patch->preAmp()->DeviceParameters[0], .setting = 1});
    // This one dial goes out as two messages, the high seven bits on control 1F and the low seven
    // on 3F: 7 * 128 + 104 = 1000. That is the value at 980/1980 of the travel of a dial from 20
    // to 2000.
    hub->onControlChange({.parameter = patch->delay()->DeviceParameters[0], .setting = 980.0 / 1980});
    hub->togglePower(DELAY_STAGE);
    hub->togglePower(CABINET_STAGE);

    EXPECT_THAT(amp.receivedWithFlags(),
                ElementsAre(Sent{hex("B0 46 7F")}, Sent{hex("B0 1F 07")}, Sent{hex("B0 3F 68")},
                            Sent{hex("B0 67 01")}, Sent{hex("B0 74 00"), true}));
    EXPECT_THAT(screen.redrawn, ElementsAre("power DELAY", "device CABINET", "power CABINET"));
}

// The dial shows 9.5 for this setting, which the amp's byte 120 would show as 9.4.
TEST_F(Editing, TheAmpIsSentTheValueThatTheDialShows) {
    startConnected();
    const std::vector<ParameterPtr>& dials = hub->activePatch()->preAmp()->DeviceParameters;
    const ParameterPtr middle = *std::ranges::find(dials, QString("Middle"), &Parameter::name);
    ASSERT_EQ(middle->getValueForSetting(0.9475), 9.5);
    hub->onControlChange({.parameter = middle, .setting = 0.9475});
    // Scaling the raw setting would give 0.9475 * 127 = 120.3, so byte 120. Scaling the shown
    // value gives 9.5 / 10 * 127 = 120.65, which rounds to 121, hex 79.
    EXPECT_THAT(takeSent(), ElementsAre(hex("B0 48 79")));
}

TEST_F(Editing, PresetsThatPickTheSameModelDoNotShareIt) {
    startConnectedInLibraryMode();
    hub->selectActiveDeviceByName(PRE_AMP_STAGE, "Tar Kettle");
    hub->selectActiveDeviceByName(PRE_AMP_STAGE, "Tar Kettle");
    hub->selectActiveDeviceByName(PRE_AMP_STAGE, "No Such Model");
    // Three choices, one message: repeating the current model and naming an unknown one both leave
    // the amp alone.
    EXPECT_THAT(takeSent(), ElementsAre(hex("B0 52 0C")));
    EXPECT_EQ(screen.mainDials, hub->activePatch()->preAmp());

    hub->selectPatch(1);
    hub->selectActiveDeviceByName(PRE_AMP_STAGE, "Tar Kettle");
    hub->togglePower(PRE_AMP_STAGE);
    // Power and gain are now changed in preset 1 while it uses the same model as preset 0. If both
    // pointed at one device object, preset 0 would come back switched off and with its gain at 10.
    midiArrives(hex("B0 46 7F"));
    hub->selectPatch(0);
    EXPECT_TRUE(hub->activePatch()->preAmp()->isPoweredOn());
    EXPECT_EQ(parameter(PRE_AMP_STAGE, "Gain").patchParamValue(), 3);
}

TEST_F(Editing, InLibraryModeAnEffectIsSentWholeAndItsValuesOutliveAModelThatLacksThem) {
    startConnectedInLibraryMode();
    hub->selectActiveDeviceByName(MODULATION_STAGE, "Candle Tremolo");
    EXPECT_THAT(amp.receivedWithFlags(),
                ElementsAre(Sent{hex("B0 56 03")}, Sent{hex("B0 59 40")}, Sent{hex("B0 66 00")},
                            Sent{hex("B0 5A 08"), true}, Sent{hex("B0 57 26"), true},
                            Sent{hex("B0 59 40"), true}, Sent{hex("B0 66 00"), true}));

    hub->selectActiveDeviceByName(PEDAL_STAGE, "Gravel Pit");
    hub->selectActiveDeviceByName(PEDAL_STAGE, "Even Keel Comp");
    EXPECT_EQ(parameter(PEDAL_STAGE, "Sustain").patchParamValue(), 3.5);
    EXPECT_EQ(amp.activePreset().control(77), 44);
}

TEST_F(Editing, InAmpModeOnlyTheModelIsSentAndChoosingItAgainHidesNoEdit) {
    // Set before connecting, so that the hub's first reading of slot 0 finds this reverb type and
    // choosing Timber Room below is a repeat.
    amp.slot(0).setControl(COM_MIDI_ControlChange_Reverb_Type, 0);
    startConnected();
    midiArrives(hex("B0 6E 7F"));
    hub->selectActiveDeviceByName(REVERB_STAGE, "Timber Room");
    EXPECT_TRUE(hub->activePatch()->isDirty());

    hub->selectActiveDeviceByName(REVERB_STAGE, "Rusty Spring");
    EXPECT_THAT(takeSent(), ElementsAre(hex("B0 6D 01")));
    EXPECT_EQ(parameter(REVERB_STAGE, "Decay").savedPatchParamValue(), 10);
}

TEST_F(Editing, ChoosingTheModelThatEachStageHasAlreadySendsAndRedrawsNothing) {
    startConnectedInLibraryMode();
    // An edit made beforehand gives the dirty flag something to lose, should choosing the same
    // model reload the device.
    midiArrives(hex("B0 6E 7F"));
    screen.mainDials = nullptr;
    screen.redrawn.clear();
    for (const Stage& stage : stages)
        hub->selectActiveDeviceByName(stage, hub->activePatch()->device(stage)->name);

    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_THAT(screen.redrawn, IsEmpty());
    EXPECT_EQ(screen.mainDials, nullptr);
    EXPECT_TRUE(hub->activePatch()->isDirty());
}

TEST_F(Editing, ASlotThatIsNotReadYetCannotBeEdited) {
    startConnected();
    const ParameterPtr staleDial = hub->activePatch()->preAmp()->DeviceParameters[0];
    amp.faults.silent = true;
    hub->selectPatch(50);
    // Throws away whatever selecting slot 50 sent, so that the last check sees the three editing
    // calls alone.
    takeSent();

    hub->onControlChange({.parameter = staleDial, .setting = 1});
    hub->togglePower(PEDAL_STAGE);
    hub->selectActiveDeviceByName(CABINET_STAGE, "1x8 Biscuit");
    EXPECT_THAT(takeSent(), IsEmpty());
}

} // namespace
} // namespace tessary::test
