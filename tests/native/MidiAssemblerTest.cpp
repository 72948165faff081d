/*
 * Feeds byte streams to MidiAssembler and compares the messages that come out. The assembler
 * remembers an unfinished message between calls to add, so the way a stream is split must make no
 * difference. The other tests check that neither an overlong SysEx nor random noise spoils the
 * messages that follow on the same assembler.
 */
#include "native/amplink/MidiAssembler.h"

#include "tests/support/Hex.h"
#include "tests/support/PlatformTest.h"

#include <random>

namespace tessary::test {
namespace {

TEST(MidiAssembler, GivesTheSameMessagesWhereverTheStreamIsCut) {
    struct Case {
        const char* what;
        const char* stream;
        std::vector<const char*> messages;
    };
    // With running status, B0 46 01 47 02 gives two messages, since the second borrows B0; C0
    // takes one data byte, so C0 03 04 is two as well. Inside a SysEx, a byte that continues a
    // UTF-8 character isn't a status byte: the B0 after C3 belongs to the name. In the last row A9
    // has already completed the character, so B0 starts a new message and the SysEx is dropped.
    const std::vector<Case> cases{
        {"plain", "B0 46 7F C0 05 F0 00 21 F7 A0 2D 02", {"B0 46 7F", "C0 05", "F0 00 21 F7", "A0 2D 02"}},
        {"running status", "B0 46 01 47 02 C0 03 04", {"B0 46 01", "B0 47 02", "C0 03", "C0 04"}},
        {"real-time bytes",
         "F8 B0 FE 46 F8 01 FF 47 02 F0 01 F8 02 F7",
         {"B0 46 01", "B0 47 02", "F0 01 02 F7"}},
        {"a SysEx ends running status", "B0 46 01 F0 01 F7 47 02", {"B0 46 01", "F0 01 F7"}},
        {"so does system common", "B0 46 01 F2 01 02 47 02 C0 01", {"B0 46 01", "C0 01"}},
        {"stray bytes", "46 7F F7 B0 46 01", {"B0 46 01"}},
        {"messages cut short", "B0 46 F0 00 21 B0 47 02 F0 01 F0 02 F7", {"B0 47 02", "F0 02 F7"}},
        {"a UTF-8 name", "F0 43 C3 B0 E2 82 AC 21 F7", {"F0 43 C3 B0 E2 82 AC 21 F7"}},
        {"a SysEx cut short after a character", "F0 C3 A9 B0 47 02", {"B0 47 02"}},
    };
    for (const Case& each : cases) {
        const Bytes stream = hex(each.stream);
        std::vector<Bytes> expected;
        std::ranges::transform(each.messages, std::back_inserter(expected), hex);
        // Cut 0 makes the first piece empty, which covers the stream arriving whole. Each cut gets
        // its own assembler, so nothing carries over.
        for (std::size_t cut = 0; cut < stream.size(); ++cut) {
            MidiAssembler assembler;
            std::vector<Bytes> messages = assembler.add(ByteSpan(stream).first(cut));
            std::ranges::copy(assembler.add(ByteSpan(stream).subspan(cut)), std::back_inserter(messages));
            EXPECT_EQ(messages, expected) << each.what << ", cut at " << cut;
        }
    }
}

TEST(MidiAssembler, DropsASysExThatIsTooLong) {
    const auto sysEx = [](std::size_t length) {
        Bytes bytes(length, 0x11);
        bytes.front() = 0xF0;
        bytes.back() = 0xF7;
        return bytes;
    };
    // One assembler takes all three: 1024 bytes, F0 and F7 included, is the longest SysEx kept,
    // and it must still pass after longer ones were dropped.
    MidiAssembler assembler;
    EXPECT_THAT(assembler.add(sysEx(1025)), IsEmpty());
    EXPECT_THAT(assembler.add(sysEx(100'000)), IsEmpty());
    EXPECT_THAT(assembler.add(sysEx(1024)), ElementsAre(sysEx(1024)));
}

TEST(MidiAssembler, RecoversFromAnyNoise) {
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 dice(1);
    MidiAssembler assembler;
    for (int round = 0; round < 2000; ++round) {
        Bytes noise(dice() % 40);
        // std::ref makes generate advance this engine; a copy would leave it where it was and
        // repeat bytes.
        std::ranges::generate(noise, std::ref(dice));
        assembler.add(noise);
        // The noise may stop in the middle of a UTF-8 character in a SysEx. C0 can't continue such
        // a character, so it is recognised as a status byte at once, where a leading B0 could be
        // swallowed.
        ASSERT_THAT(assembler.add(hex("C0 05 B0 46 7F")), ElementsAre(hex("C0 05"), hex("B0 46 7F")));
    }
}

} // namespace
} // namespace tessary::test
