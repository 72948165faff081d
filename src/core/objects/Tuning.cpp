#include "core/objects/Tuning.h"

#include "core/constants.h"

#include <algorithm>
#include <array>

namespace tessary {
namespace {

struct Definition {
    QLatin1String id;
    const char* name;
    std::array<int, 6> midiNotes;
};

constexpr std::array DEFINITIONS{
    Definition{TUNING_ID_STANDARD, "Standard Tuning", {40, 45, 50, 55, 59, 64}},
    Definition{TUNING_ID_OPEN_G, "Open G (D, G, D, G, B, D)", {38, 43, 50, 55, 59, 62}},
    Definition{TUNING_ID_DROP_D, "Drop D Tuning (D, A, D, G, B, E)", {38, 45, 50, 55, 59, 64}},
    Definition{TUNING_ID_DOUBLE_DROP_D, "Double Drop D (D, A, D, G, B, D)", {38, 45, 50, 55, 59, 62}},
    Definition{TUNING_ID_C_SHARP_STANDARD, "C# Standard (C#, F#, B, E, G#, C#)", {37, 42, 47, 52, 56, 61}},
    Definition{TUNING_ID_D_STANDARD, "D Standard (D, G, C, F, A, D)", {38, 43, 48, 53, 57, 62}},
    Definition{TUNING_ID_D_SHARP_STANDARD, "D# Standard (D#, G#, C#, F#, A#, D#)", {39, 44, 49, 54, 58, 63}},
    Definition{TUNING_ID_DROP_C, "Drop C (C, G, C, F, A, D)", {36, 43, 48, 53, 57, 62}},
    Definition{TUNING_ID_DROP_B, "Drop B (B, F#, B, E, G#, C#)", {35, 42, 47, 52, 56, 61}},
};

constexpr int HIGHEST_FINE_VALUE = 127 * Note::FINE_STEPS_PER_SEMITONE;

// Neighbours meet at their midpoint, which goes to the lower one; the outer strings take all the rest.
void setCaptureRanges(std::vector<Note>& strings) {
    strings.front().StringFineMin = 0;
    for (std::size_t i = 1; i < strings.size(); ++i) {
        const int midpoint = (strings[i - 1].FineValue() + strings[i].FineValue()) / 2;
        strings[i - 1].StringFineMax = midpoint;
        strings[i].StringFineMin = midpoint + 1;
    }
    strings.back().StringFineMax = HIGHEST_FINE_VALUE;
}

} // namespace

Tuning::Tuning(QString id) : Id(std::move(id)) {
    const auto definition = std::ranges::find(DEFINITIONS, Id, &Definition::id);
    if (definition == DEFINITIONS.end())
        return;
    Name = definition->name;
    for (const int midiNote : definition->midiNotes)
        Notes.push_back(Note::CreateNewFromMidiNote(midiNote));
    setCaptureRanges(Notes);
}

std::vector<Tuning> Tuning::all() {
    std::vector<Tuning> tunings;
    for (const Definition& definition : DEFINITIONS)
        tunings.emplace_back(definition.id);
    return tunings;
}

} // namespace tessary
