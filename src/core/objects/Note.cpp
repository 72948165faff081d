/*
 * Converts between MIDI numbers and note names with octaves by counting semitones from the C of
 * octave -1, which is MIDI 0. A name's index in NOTE_NAMES is its semitone within the octave. Both
 * directions use that table, so its order must stay as it is, starting at C.
 */
#include "core/objects/Note.h"

#include <algorithm>
#include <array>

namespace tessary {
namespace {

constexpr int SEMITONES_PER_OCTAVE = 12;
constexpr std::array<const char*, SEMITONES_PER_OCTAVE> NOTE_NAMES{"C",  "C#", "D",  "D#", "E",  "F",
                                                                   "F#", "G",  "G#", "A",  "A#", "B"};

} // namespace

Note Note::CreateNewFromMidiNote(int midiValue, int fineTune) {
    return {getNoteFromMidiValue(midiValue), getOctaveFromMidiValue(midiValue), midiValue, fineTune};
}

Note Note::CreateNewFromNoteAndOctave(const QString& name, int octave, int fineTune) {
    return {name, octave, GetMidiValueFromNoteAndOctave(name, octave), fineTune};
}

int Note::GetMidiValueFromNoteAndOctave(const QString& name, int octave) {
    const auto found = std::find(NOTE_NAMES.begin(), NOTE_NAMES.end(), name);
    if (found == NOTE_NAMES.end())
        return -1;
    // E2 gives (2 + 1) * 12 + 4 = 40; back again, 40 / 12 - 1 is octave 2 and 40 % 12 is index 4,
    // the E.
    return (octave - octaveForLowC) * SEMITONES_PER_OCTAVE + static_cast<int>(found - NOTE_NAMES.begin());
}

QString Note::getNoteFromMidiValue(int midiValue) {
    // The remainder of a negative number is negative or 0 in C++, so it can't serve as an index.
    return midiValue < 0 ? "?" : NOTE_NAMES[midiValue % SEMITONES_PER_OCTAVE];
}

int Note::getOctaveFromMidiValue(int midiValue) {
    return midiValue / SEMITONES_PER_OCTAVE + octaveForLowC;
}

QString Note::getNoteAndOctaveFromMidiValue(int midiValue) {
    return getNoteFromMidiValue(midiValue) + QString::number(getOctaveFromMidiValue(midiValue));
}

QString Note::NoteNameAndOctave() const {
    return Octave == 1 ? Name : Name + QString::number(Octave);
}

bool Note::StringDisplaysNote(const Note& note) const {
    // An unset range is -1 to -1, which would otherwise capture a note whose fine value is -1.
    const bool hasRange = StringFineMin >= 0 && StringFineMax >= 0;
    return hasRange && note.FineValue() >= StringFineMin && note.FineValue() <= StringFineMax;
}

} // namespace tessary
