// A musical note, measured in fine steps: fifths of a semitone.
#pragma once

#include <QString>

namespace tessary {

struct Note {
    static constexpr int FINE_STEPS_PER_SEMITONE = 5;
    static constexpr int octaveForLowC = -1;

    static Note CreateNewFromMidiNote(int midiValue, int fineTune = 0);
    static Note CreateNewFromNoteAndOctave(const QString& name, int octave, int fineTune = 0);

    // -1 unless the name is one of "C", "C#" ... "B", exactly.
    static int GetMidiValueFromNoteAndOctave(const QString& name, int octave);
    // "?" for a negative number.
    static QString getNoteFromMidiValue(int midiValue);
    static int getOctaveFromMidiValue(int midiValue);
    static QString getNoteAndOctaveFromMidiValue(int midiValue);

    int FineValue() const { return MidiValue * FINE_STEPS_PER_SEMITONE + FineTune; }
    // "E2"; a note of octave 1 goes by its name alone.
    QString NoteNameAndOctave() const;
    // Whether a played note falls to the string that is tuned to this one.
    bool StringDisplaysNote(const Note& note) const;

    QString Name;
    int Octave = 0;
    int MidiValue = 0;
    int FineTune = 0;
    // The fine values that a string captures, both included; -1 for a note that is no string's.
    int StringFineMin = -1;
    int StringFineMax = -1;
};

} // namespace tessary
