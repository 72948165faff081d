/*
 * Checks how notes, MIDI numbers and the tuner's readings relate. A reading is measured in fifths
 * of a semitone, five times the MIDI number plus a fine offset, and each string of a tuning owns a
 * range of them. The ranges must join without gap or overlap, so that a played note lights one
 * string.
 */
#include "core/objects/Tuning.h"

#include "core/constants.h"
#include "core/events/TuningEvent.h"
#include "tests/support/PlatformTest.h"

namespace tessary::test {
namespace {

QString describe(const Tuning& tuning) {
    QString text = tuning.Name + ':';
    for (const Note& note : tuning.Notes)
        text += QString(" %1 %2-%3")
                    .arg(note.NoteNameAndOctave())
                    .arg(note.StringFineMin)
                    .arg(note.StringFineMax);
    return text;
}

TEST(Note, NamesAndMidiNumbersLeadToEachOther) {
    EXPECT_EQ(Note::GetMidiValueFromNoteAndOctave("A", 1), 33);
    // A4 is MIDI note 69, so one step flat is 69 * 5 - 1 = 344.
    EXPECT_EQ(Note::CreateNewFromNoteAndOctave("A", 4, -1).FineValue(), 344);
    // Names are matched exactly and with sharps; a lower-case letter or a flat is unknown and
    // gives -1.
    EXPECT_EQ(Note::GetMidiValueFromNoteAndOctave("e", 2), -1);
    EXPECT_EQ(Note::GetMidiValueFromNoteAndOctave("Db", 3), -1);
    EXPECT_EQ(Note::getNoteAndOctaveFromMidiValue(35), "B1");
    EXPECT_EQ(Note::getNoteAndOctaveFromMidiValue(0), "C-1");
    EXPECT_EQ(Note::getNoteFromMidiValue(-1), "?");
}

TEST(Tuning, TheStringsOfEveryTuningShareAllReadingsBetweenThem) {
    QStringList tunings;
    for (const Tuning& tuning : Tuning::all())
        tunings << describe(tuning);
    // clang-format off
    EXPECT_THAT(tunings, ElementsAre(
        "Standard Tuning: E2 0-212 A2 213-237 D3 238-262 G3 263-285 B3 286-307 E4 308-635",
        "Open G (D, G, D, G, B, D): D2 0-202 G2 203-232 D3 233-262 G3 263-285 B3 286-302 D4 303-635",
        "Drop D Tuning (D, A, D, G, B, E): D2 0-207 A2 208-237 D3 238-262 G3 263-285 B3 286-307 E4 308-635",
        "Double Drop D (D, A, D, G, B, D): D2 0-207 A2 208-237 D3 238-262 G3 263-285 B3 286-302 D4 303-635",
        "C# Standard (C#, F#, B, E, G#, C#): C#2 0-197 F#2 198-222 B2 223-247 E3 248-270 G#3 271-292 C#4 293-635",
        "D Standard (D, G, C, F, A, D): D2 0-202 G2 203-227 C3 228-252 F3 253-275 A3 276-297 D4 298-635",
        "D# Standard (D#, G#, C#, F#, A#, D#): D#2 0-207 G#2 208-232 C#3 233-257 F#3 258-280 A#3 281-302 D#4 303-635",
        "Drop C (C, G, C, F, A, D): C2 0-197 G2 198-227 C3 228-252 F3 253-275 A3 276-297 D4 298-635",
        "Drop B (B, F#, B, E, G#, C#): B 0-192 F#2 193-222 B2 223-247 E3 248-270 G#3 271-292 C#4 293-635"));
    // clang-format on
    EXPECT_EQ(describe(Tuning("TUNING_ID_LUTE")), ":");
}

TEST(Tuning, AReadingFallsToTheNearestString) {
    const Tuning standard(TUNING_ID_STANDARD);
    // E2 ends at 212 and 42 * 5 is 210, so a fine value of 4 can add no more than 2. The next
    // reading, 43 with 0, already belongs to A2.
    const Note belowMidpoint = TuningEventData{42, 4}.playedNote();
    const Note aboveMidpoint = TuningEventData{43, 0}.playedNote();
    EXPECT_TRUE(standard.Notes[0].StringDisplaysNote(belowMidpoint));
    EXPECT_FALSE(standard.Notes[1].StringDisplaysNote(belowMidpoint));
    EXPECT_FALSE(standard.Notes[0].StringDisplaysNote(aboveMidpoint));
    EXPECT_TRUE(standard.Notes[1].StringDisplaysNote(aboveMidpoint));
    // A played note has no string range, so it does not even display itself.
    EXPECT_FALSE(aboveMidpoint.StringDisplaysNote(aboveMidpoint));
}

} // namespace
} // namespace tessary::test
