/*
 * Feeds the app with what an amp may send, from knob turns and program changes to random bytes,
 * and checks the preset, the screen and what the app sends back. Much of it is about silence: a
 * change that came from the amp must not be echoed to it. The first tests run on both phones, and
 * those of FrontPanel on the one that HubTest takes by default.
 */
#include "core/events/TuningEvent.h"
#include "tests/support/HubTest.h"

#include <random>

namespace tessary::test {
namespace {

using AmpInput = OnBothPhones;
INSTANTIATE_ON_BOTH_PHONES(AmpInput);

TEST_P(AmpInput, KnobsAndSwitchesChangeThePresetAndAreNotAnswered) {
    startConnectedInLibraryMode();
    int announcements = 0;
    hub->activePatch()->addEventListener(PATCH_PROPERTY_CHANGE_EVENT, this, [&] { ++announcements; });

    // Eight messages in one event, which the screen shows as eight redraws in the same order.
    amp.send(hex("B0 46 7F  B0 53 00  B0 77 7F  B0 57 00  B0 5A 7F  B0 4B 7F  B0 74 00  B0 58 01"));
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_THAT(screen.redrawn, ElementsAre("PRE_AMP Gain 10", "PRE_AMP Gate 0", "POWER_AMP Resonance 10",
                                            "MODULATION Depth 0", "MODULATION Rate 10", "power PEDAL",
                                            "power CABINET", "device CABINET"));
    // The pedal's message was 4B 7F, so a high value doesn't mean that the pedal is on.
    EXPECT_FALSE(hub->activePatch()->pedal()->isPoweredOn());
    EXPECT_TRUE(hub->activePatch()->isDirty());
    // Eight changes, but the listener hears of them once.
    EXPECT_EQ(announcements, 1);
}

TEST_P(AmpInput, ThePresetButtonsWalkTheListOfTheMode) {
    startConnected();
    // 6C steps down and 65 steps up, and neither goes round at the ends: 6C on 0 stays on 0, and
    // 65 on 99 stays on 99. 63 is a slot number, 99. 64 would be slot 100, which doesn't exist, so
    // 98 stays. C0 without its data byte counts as slot 0.
    const std::pair<const char*, int> steps[]{{"C0 6C", 0},  {"C0 65", 1},  {"C0 63", 99}, {"C0 65", 99},
                                              {"C0 6C", 98}, {"C0 64", 98}, {"C0", 0}};
    for (const auto& [message, index] : steps) {
        midiArrives(hex(message));
        EXPECT_EQ(screen.selectedPatch, index) << message;
    }
    for (const Bytes& sent : takeSent())
        EXPECT_NE(sent[0], 0xC0);

    hub->togglePatchMode();
    amp.send(hex("C0 02"));
    clock.settle();
    EXPECT_EQ(amp.activePreset().name(), "Bright Pennies");
}

TEST_P(AmpInput, AFirmwareImageGoesThroughTheBootLoaderUnharmed) {
    // Seeded by default, so the same bytes come in each run and a failure can be repeated.
    std::mt19937 dice;
    Bytes mcu(1000);
    Bytes dsp(118 * 3);
    // std::ref makes both calls draw from one generator. A copy for each would give the two images
    // the same beginning, and a mix-up between them would be harder to see.
    std::ranges::generate(mcu, std::ref(dice));
    std::ranges::generate(dsp, std::ref(dice));
    startConnected();

    hub->startFirmwareUpdate(mcu, dsp);
    clock.advance(20s);
    EXPECT_EQ(amp.bootLoader.image(SimulatedBootLoader::MCU), mcu);
    EXPECT_EQ(amp.bootLoader.image(SimulatedBootLoader::DSP), dsp);
    EXPECT_EQ(events.count("EVENT_FIRMWARE_INSTALLATION_COMPLETE"), 1);
    EXPECT_EQ(hub->patchMode(), PatchMode::ZARN);
}

TEST_P(AmpInput, NoiseDoesNoHarmInEitherMode) {
    startConnected();
    // A snapshot of the library's parameters. Whatever the noise does to the presets on screen,
    // the database must end as it began.
    const QStringList stored = sql("SELECT * FROM patchParameter");
    // Valid beginnings, since purely random bytes would seldom get past the first check of a
    // message.
    const std::vector<Bytes> openings{hex("B0"),
                                      hex("C0"),
                                      hex("A0"),
                                      hex("F0 00 21 15 01 02 03"),
                                      hex("F0 00 21 15 01 02 03 72 03"),
                                      hex("F0 00 21 15 01 02 03 72")};
    std::mt19937 dice;
    for (int round = 0; round < 2000; ++round) {
        Bytes bytes = openings[dice() % openings.size()];
        // Half of the rounds use only the values 0 to 3, which are more likely to pass as slots,
        // switches or models. The others use whole bytes.
        const unsigned limit = dice() % 2 ? 4 : 256;
        // Behind the nine-byte opening that ends in 72 03, 65 bytes and the closing F7 make 75,
        // the length of the store that TcpAmpTest looks for. So some of the noise has the size of
        // a whole preset.
        std::generate_n(std::back_inserter(bytes), dice() % 2 ? 65 : dice() % 200,
                        [&] { return dice() % limit; });
        bytes.push_back(0xF7);
        midiArrives(bytes);
        // Switches after round 0 and then after each hundredth, 20 times in all, so both modes get
        // their share.
        if (round % 100 == 0)
            hub->togglePatchMode();
    }
    EXPECT_EQ(sql("SELECT * FROM patchParameter"), stored);
}

using FrontPanel = HubTest;

TEST_F(FrontPanel, OneEventMayHoldSeveralMessagesUpToAnUnknownOne) {
    startConnectedInLibraryMode();
    // 5D is 93, and 93 / 127 * 10 is 7.3. The system exclusive message in between is skipped, and
    // 48, followed by a status byte instead of a value, gives 0. B1 is unknown and ends the
    // reading, so the 4A behind it is never shown.
    midiArrives(hex("B0 47 5D  F0 21 15 01 F7  B0 48 C0 80  B1 49 7F  B0 4A 7F"));
    midiArrives(hex("C0 66  B0 4A 7F"));
    // The controller at the end has no value, which counts as 0 and shows as Gain 0.
    midiArrives(hex("F0 00 21 15 01 02 03 73 05 F7  B0 46"));
    // The link's reports carry MIDI as text, one character for each byte. This one is taken as
    // Treble 10, while the next, under another identifier, changes nothing on the screen.
    linkReports("[CharUpdate]<0734594A-A8E7-4B1A-A6B1-CD5243059A57>:\u00B0\x49\x7F");
    linkReports("[CharUpdate]8B00ACE7-EB0B-49B0-BBE9-9AEE0A26E1A3:\u00B0\x4A\x7F");
    linkReports("[Alert]Too [hot]");

    EXPECT_THAT(screen.redrawn,
                ElementsAre("PRE_AMP Bass 7.3", "PRE_AMP Middle 0", "PRE_AMP Gain 0", "PRE_AMP Treble 10"));
    EXPECT_THAT(alerts.texts(),
                ElementsAre("Error: There was an error sending the preset to ZARN.", "Alert: Too [hot]"));
}

TEST_F(FrontPanel, TheHalvesOfTheDelayTimePairUpWithinTenSeconds) {
    startConnected();
    // 3F brings the low half and 1F the high one, in either order: 7 * 128 + 0x68 is 1000. At 9999
    // ms the first half still counts.
    midiArrives(hex("B0 3F 68"));
    clock.advance(9999ms);
    midiArrives(hex("B0 1F 07"));
    // A newer half replaces the one that waits: 5 * 128 + 8 is 648.
    midiArrives(hex("B0 1F 03  B0 1F 05  B0 3F 08"));
    midiArrives(hex("B0 1F 03"));
    // Ten full seconds make the waiting 03 lapse. Otherwise the 09 would pair up with it as 393,
    // not with the 01 that follows as 137.
    clock.advance(10s);
    midiArrives(hex("B0 3F 09"));
    midiArrives(hex("B0 1F 01"));
    EXPECT_THAT(screen.redrawn, ElementsAre("DELAY Time 1000", "DELAY Time 648", "DELAY Time 137"));
}

TEST_F(FrontPanel, ANewModelKeepsWhatItCanAndInLibraryModeTheAmpIsToldTheRest) {
    startConnectedInLibraryMode();
    midiArrives(hex("B0 52 0E"));
    EXPECT_EQ(screen.mainDials->name, "Glass Harbour") << "there is no such model";

    midiArrives(hex("B0 52 0D  B0 56 03"));
    EXPECT_EQ(screen.mainDials->name, "Storm Cellar");
    EXPECT_EQ(parameter(PRE_AMP_STAGE, "Gain").patchParamValue(), 3);
    EXPECT_TRUE(hub->activePatch()->modulation()->isPoweredOn());
    // From the chorus to the tremolo: rate and depth stay, level and wave are new.
    EXPECT_THAT(takeSent(), ElementsAre(hex("B0 59 40"), hex("B0 66 00")));

    hub->togglePatchMode();
    // Empties the record of what the switch of mode sent, so that the check below sees only the
    // answers to the two model changes.
    takeSent();
    midiArrives(hex("B0 56 03  B0 56 01"));
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(FrontPanel, AKnobTurnedBeforeItsSlotIsReadChangesNoOtherPreset) {
    startConnected();
    // Set after the connection, so that slot 50 (0x32) is chosen but its contents never come. The
    // knob, the model and the switch then have no preset to change, and slot 0 must not get them
    // instead.
    amp.faults.silent = true;
    midiArrives(hex("C0 32  B0 46 7F  B0 52 01  B0 4B 01"));

    EXPECT_THAT(screen.redrawn, IsEmpty());
    EXPECT_FALSE(hub->zarnPatches()[0]->isDirty());
    EXPECT_EQ(hub->activePatch()->preAmp(), nullptr);
}

TEST_F(FrontPanel, TheTunerAnnouncesANoteOnceItHasSettledAndThenFollowsIt) {
    startConnected();
    QStringList notes;
    hub->addEventListener(TuningEvent::EVENT_TUNING_DATA_RECEIVED, this, [&](const TuningEventData& reading) {
        notes << QString("%1/%2").arg(reading.MidiNote).arg(reading.NoteOffset);
    });
    // Hands over the notes heard during this call and empties the list, so each check sees only
    // its own step.
    const auto play = [&](const char* readings, Duration time) {
        midiArrives(hex(readings));
        clock.advance(time);
        return std::exchange(notes, {}).join(' ');
    };

    play("B0 34 01", 0ms);
    EXPECT_TRUE(screen.tuner);
    EXPECT_EQ(play("A0 2F 01", 100ms), "");
    EXPECT_EQ(play("A0 2D 01", 249ms), "");
    // 2D is note 45. It has now been heard for 250 ms, and the stray 32 and 70 in between neither
    // start the wait again nor are announced.
    EXPECT_EQ(play("A0 20 01  A0 46 01  A0 2D 03", 1ms), "45/3");
    EXPECT_EQ(play("A0 2D 05  A0 2D 04  A0 2D 02", 0ms), "45/5 45/4 45/2") << "the peg is turned";
    // From 45 to 69 is two octaves, and such a jump has to last 500 ms: nothing at 499, and the
    // note with the next millisecond.
    EXPECT_EQ(play("A0 45 02  A0 45 01", 499ms), "") << "a jump by octaves waits longer";
    EXPECT_EQ(play("B0 34 02", 1ms), "69/1");
    EXPECT_FALSE(screen.tuner);

    hub->openTunerModeOnAmp();
    hub->closeTunerModeOnAmp();
    // Only the app's own wishes are sent. The tuner messages that came from the amp were not sent
    // back.
    EXPECT_THAT(takeSent(), ElementsAre(hex("B0 34 01"), hex("B0 34 00")));
}

} // namespace
} // namespace tessary::test
