/*
 * Talks to the simulated amp in raw MIDI bytes and compares its answers byte for byte. The fixture
 * plugs in a listener that collects what the amp sends; a test passes a message in and takes out
 * what has been collected since it last looked. Time is virtual, so late answers, tuner readings
 * and restarts come only when the test advances the clock. Faults are switched on in the amp
 * itself, between one request and the next.
 */
#include "simulators/amp/SimulatedAmp.h"

#include "tests/support/Hex.h"
#include "tests/support/PlatformTest.h"

#include <set>

namespace tessary::test {
namespace {

// Each byte from the gain on has its own value, so that a byte in the wrong place shows.
const QByteArray PRESET = QByteArray("Clean             ").toHex() +
                          "00 1D1E1F2021 01 05 24252627 00 0D 2A 01 04 2D2E2F30 00 03 0768 353637"
                          "01 02 3A3B3C3D 00 01 01 07 4243 0304 01020304";

Bytes fromAmp(const QByteArray& body) {
    return hex("F0 00 21 15 01 02 00" + body + "F7");
}

QByteArray name(const char* text) {
    return QByteArray(text).leftJustified(18).toHex();
}

class SimulatedAmpTest : public PlatformTest {
protected:
    SimulatedAmpTest() { plugIn(); }

    bool plugIn() {
        return amp.accept({this, [this](const Bytes& bytes) { _sent.push_back(bytes); }}, {});
    }
    // Reading empties the store, so each check sees only what came since the last one. Late
    // answers turn up in a later call.
    std::vector<Bytes> sent() { return std::exchange(_sent, {}); }
    std::vector<Bytes> tell(const QByteArray& message) {
        amp.receive(hex(message), true);
        return sent();
    }
    std::vector<Bytes> request(const QByteArray& body) { return tell("F0 00 21 15 7F 7F 7F" + body + "F7"); }

    SimulatedAmp amp{{.serialNumber = "AB12"}};

private:
    std::vector<Bytes> _sent;
};

TEST_F(SimulatedAmpTest, ComesWithAHundredDifferentPresetsWithinTheCatalogue) {
    std::set<std::string> names;
    for (int number = 0; number < 100; ++number) {
        const SimulatedPreset& preset = amp.slot(number);
        names.insert(preset.name());
        EXPECT_TRUE(SimulatedPreset::fromData(preset.data()));
        EXPECT_THAT(preset.delayTime(), testing::AllOf(testing::Ge(20), testing::Le(2000)));
        for (const int selector : {80, 102, 107, 113})
            EXPECT_LE(preset.control(selector), 1);
    }
    EXPECT_EQ(names.size(), 100);
}

TEST_F(SimulatedAmpTest, TellsWhoItIsAndNamesItsSlots) {
    // The serial number AB12 is 41 42 31 32, filled up with zeros to ten bytes.
    EXPECT_THAT(request("10"),
                ElementsAre(fromAmp("11 00 41423132000000000000 0100 0100 02 0101000104 2101000101 00")));
    EXPECT_THAT(request("62 01 04"), ElementsAre(fromAmp("62 03 04 56322E35 202020202020")));
    EXPECT_THAT(request("72 07 00"), ElementsAre(fromAmp("72 07 00" + name("Amber Chime"))));
    // Slot 62 is 98 in decimal, so the third of the three names would be slot 100. It comes back
    // blank, and the answer keeps its length.
    EXPECT_THAT(request("72 08 62"),
                ElementsAre(fromAmp("72 08 62" + name("Molten Shimmer") + name("Woolly Swell") + name(""))));
    EXPECT_THAT(request("72 06 00"), ElementsAre(testing::SizeIs(173)));
    // Slot 64 is 100, one past the last. Reading it gets no answer at all, whereas storing to it
    // gets a refusal.
    EXPECT_THAT(request("72 01 64"), IsEmpty());
}

TEST_F(SimulatedAmpTest, StoresAPresetAndEditsOnlyTheActiveCopy) {
    EXPECT_THAT(request("72 02 05" + PRESET), ElementsAre(fromAmp("72 04 05")));
    tell("C0 05");
    EXPECT_THAT(request("73 01 00"), ElementsAre(fromAmp("73 03 05" + PRESET)));

    const std::map<int, int> offsets{{70, 29}, {74, 33},  {77, 36},  {83, 42},  {87, 45},  {89, 46},
                                     {90, 47}, {102, 48}, {105, 53}, {113, 61}, {118, 66}, {119, 67}};
    for (const auto& [number, offset] : offsets)
        EXPECT_EQ(amp.activePreset().control(number), offset);
    // The bytes 07 68 carry seven bits each: 7 * 128 + 104 = 1000.
    EXPECT_EQ(amp.activePreset().delayTime(), 1000);

    tell("B0 46 7F");
    // What the amp sends by itself also changes its own active preset. The cabinet value 8 goes
    // out as given but is not taken, so 7 remains.
    amp.send({0xB0, 82, 3, 0xB0, 117, 8});
    EXPECT_THAT(sent(), ElementsAre(hex("B0 52 03 B0 75 08")));
    EXPECT_EQ(amp.activePreset().control(70), 127);
    EXPECT_EQ(amp.activePreset().control(82), 3);
    EXPECT_EQ(amp.activePreset().control(117), 7) << "There is no ninth cabinet";
    EXPECT_THAT(request("72 01 05"), ElementsAre(fromAmp("72 03 05" + PRESET)));

    // From slot 5, two steps up by 101 lead to 7 and one step down by 100 leads to 6; 108 changes
    // nothing.
    amp.send({0xC0, 101, 0xC0, 101, 0xC0, 108, 0xC0, 100});
    EXPECT_EQ(amp.activeSlot(), 6);
}

TEST_F(SimulatedAmpTest, RefusesPresetsThatItCannotHold) {
    EXPECT_THAT(request("72 02 64" + PRESET), ElementsAre(fromAmp("72 05 64")));
    EXPECT_THAT(request("72 02 00" + PRESET + "00"), ElementsAre(fromAmp("72 05 00")));
    // One value too high, 14 where 13 is still accepted, is enough to have the whole preset
    // refused.
    EXPECT_THAT(request("73 02 00" + QByteArray(PRESET).replace("0D 2A", "0E 2A")),
                ElementsAre(fromAmp("73 05 00")));
    // This fault concerns only stores to a slot; setting the active preset still succeeds below.
    amp.faults.refusesStores = true;
    EXPECT_THAT(request("72 02 00" + PRESET), ElementsAre(fromAmp("72 05 00")));
    EXPECT_EQ(amp.slot(0).name(), "Amber Chime");
    EXPECT_THAT(request("73 02 00" + PRESET), ElementsAre(fromAmp("73 04 00")));
}

TEST_F(SimulatedAmpTest, MisbehavesAsTold) {
    amp.faults = {.replyDelay = 300ms};
    request("10");
    clock.advance(299ms);
    EXPECT_THAT(sent(), IsEmpty());
    clock.advance(1ms);
    EXPECT_EQ(sent().size(), 1);

    // Assigning a new set of faults also clears the earlier ones, here the delay.
    amp.faults = {.silent = true};
    EXPECT_THAT(request("10"), IsEmpty());

    amp.faults = {.forgetsEvery = 2};
    EXPECT_EQ(request("10").size(), 1);
    EXPECT_THAT(request("10"), IsEmpty());

    amp.faults = {.refusesConnections = true};
    amp.identity.firmware = {1, 2};
    EXPECT_THAT(request("72 08 00"), IsEmpty());
    amp.switchOff();
    amp.switchOn();
    EXPECT_FALSE(plugIn());
}

TEST_F(SimulatedAmpTest, PlaysASlotAsLoadedAndEditedUntilItIsLoadedAgain) {
    // This must be a copy, as a reference to the slot would change along with it and prove
    // nothing.
    const SimulatedPreset three = amp.slot(3);
    tell("C0 03");
    tell("B0 46 05");
    EXPECT_EQ(amp.activePreset().control(70), 5);
    EXPECT_EQ(amp.slot(3), three) << "An edit changes only what it plays";

    request("72 02 03" + PRESET);
    EXPECT_EQ(amp.slot(3).name(), "Clean");
    EXPECT_EQ(amp.activePreset().control(70), 5) << "A store changes only the slot";

    tell("C0 03");
    EXPECT_EQ(amp.activePreset(), amp.slot(3)) << "A program change loads the slot again";

    // Setting the active preset also moves the active slot, to 8 here, without writing to that
    // slot.
    EXPECT_THAT(request("73 02 08" + QByteArray(PRESET).replace("1D1E", "0102")),
                ElementsAre(fromAmp("73 04 08")));
    EXPECT_EQ(amp.activeSlot(), 8);
    EXPECT_EQ(amp.activePreset().control(70), 1);
    EXPECT_EQ(amp.slot(8).name(), "Molten Swell") << "A set-active keeps the slot as it was";
}

TEST_F(SimulatedAmpTest, AnswersLateOutOfOrderAndTwiceAsTold) {
    const auto answeredSlots = [this] {
        std::vector<int> slots;
        // Index 9 is the slot number, after seven bytes of header and two of command.
        for (const Bytes& answer : sent())
            slots.push_back(answer.at(9));
        return slots;
    };
    const auto askForSlots = [this](Duration wait) {
        for (const QByteArray slot : {"00", "01", "02", "03", "04", "05"})
            request("72 01 " + slot);
        clock.advance(wait);
    };
    amp.faults = {.replyDelay = 100ms, .replyJitter = 1s, .seed = 3};
    askForSlots(99ms);
    EXPECT_THAT(sent(), IsEmpty());
    // 99 + 1001 ms is the delay plus the longest jitter, so all six answers must be in by now.
    clock.advance(1001ms);
    const std::vector<int> overtaken = answeredSlots();
    EXPECT_THAT(overtaken, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_FALSE(std::ranges::is_sorted(overtaken));

    amp.faults.seed = 4;
    askForSlots(1100ms);
    const std::vector<int> otherwise = answeredSlots();
    // Going back to seed 3 starts its sequence afresh, or the order could not repeat.
    amp.faults.seed = 3;
    askForSlots(1100ms);
    EXPECT_EQ(answeredSlots(), overtaken) << "The same seed overtakes the same way";
    EXPECT_NE(otherwise, overtaken);

    amp.faults = {.replyDelay = 100ms, .repeatsAfter = 1500ms};
    request("72 07 00");
    clock.advance(100ms);
    EXPECT_THAT(sent(), ElementsAre(fromAmp("72 07 00" + name("Amber Chime"))));
    clock.advance(1499ms);
    EXPECT_THAT(sent(), IsEmpty());
    clock.advance(1ms);
    EXPECT_THAT(sent(), ElementsAre(fromAmp("72 07 00" + name("Amber Chime"))));
}

TEST_F(SimulatedAmpTest, LeavesSomeSlotsUnansweredOrShortAndStoreRepliesBare) {
    amp.faults = {.unansweredSlots = {5}, .shortDumpSlots = {7}, .bareStoreReplies = true};
    EXPECT_THAT(request("72 01 05"), IsEmpty());
    EXPECT_THAT(request("72 07 05"), ElementsAre(fromAmp("72 07 05" + name("Glassy Lead"))))
        << "Its name is still read";
    EXPECT_THAT(request("72 01 06"), ElementsAre(testing::SizeIs(75)));
    EXPECT_THAT(request("72 01 07"), ElementsAre(testing::SizeIs(74)));

    tell("C0 05");
    EXPECT_THAT(request("73 01 00"), IsEmpty());
    tell("C0 07");
    const std::vector<Bytes> active = request("73 01 00");
    ASSERT_THAT(active, ElementsAre(testing::SizeIs(74)));
    // The slot number and the closing F7 are both in place, so the missing byte is one of the
    // preset's data.
    EXPECT_EQ(active[0].at(9), 7);
    EXPECT_EQ(active[0].back(), 0xF7);

    EXPECT_THAT(request("72 02 05" + PRESET), ElementsAre(fromAmp("72 04")));
    EXPECT_THAT(request("73 02 05" + PRESET), ElementsAre(fromAmp("73 04")));
    amp.faults.refusesStores = true;
    EXPECT_THAT(request("72 02 05" + PRESET), ElementsAre(fromAmp("72 05")));
    EXPECT_THAT(request("72 02 64" + PRESET), ElementsAre(fromAmp("72 05")));
}

TEST_F(SimulatedAmpTest, WalksTheSixStringsWhileInTunerMode) {
    tell("B0 34 01");
    clock.advance(12s);
    std::vector<int> notes;
    // A string gives many readings in a row with the same note, so repeats are folded into one.
    for (const Bytes& reading : sent()) {
        if (notes.empty() || notes.back() != reading[1])
            notes.push_back(reading[1]);
    }
    EXPECT_THAT(notes, ElementsAre(40, 45, 50, 55, 59, 64));

    tell("B0 34 00");
    clock.advance(1s);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(SimulatedAmpTest, TakesAnImageOnlyInItsBootLoader) {
    // The last byte, 0A, is the length of the image: ten bytes, sent below as seven and three.
    const QByteArray begin = "20 21 01 01 01 00 00 0A";
    EXPECT_THAT(request(begin), IsEmpty());
    request("02");
    EXPECT_FALSE(amp.isOn());
    clock.advance(500ms);
    ASSERT_TRUE(plugIn());

    EXPECT_THAT(request("20 02 01 01 01 00 00 0A"), ElementsAre(fromAmp("21 02")));
    EXPECT_THAT(request(begin), ElementsAre(fromAmp("21 01 00 76")));
    // After the count comes a byte with the top bits of the data, the first byte's in bit 6. So 01
    // turns the seventh byte, 07, into 87, and in the next message 50 turns 00 and 7F into 80 and
    // FF. Only the message that completes the ten bytes is answered.
    EXPECT_THAT(tell("F0 24 07 01 01 02 03 04 05 06 07 F7"), IsEmpty());
    EXPECT_THAT(tell("F0 24 03 50 00 01 7F F7"), ElementsAre(fromAmp("26 21 20")));
    EXPECT_EQ(amp.bootLoader.image(SimulatedBootLoader::DSP), hex("01 02 03 04 05 06 87 80 01 FF"));

    request(begin);
    EXPECT_THAT(tell("F0 24 03 50 00 01 F7"), ElementsAre(fromAmp("26 21 21"))) << "A byte is missing";
}

} // namespace
} // namespace tessary::test
