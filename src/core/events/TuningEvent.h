// How the hub hands one settled tuner reading to the tuner screen.
#pragma once

#include "core/objects/Note.h"
#include "platform/events/EventDispatcher.h"

namespace tessary {

struct TuningEventData {
    static constexpr int IN_TUNE_OFFSET = 2;

    Note playedNote() const { return Note::CreateNewFromMidiNote(MidiNote, NoteOffset - IN_TUNE_OFFSET); }

    int MidiNote = 0;
    // As the amp sent it, in fine steps.
    int NoteOffset = 0;
};

namespace TuningEvent {

inline constexpr EventType<TuningEventData> EVENT_TUNING_DATA_RECEIVED{"EVENT_TUNING_DATA_RECEIVED"};

} // namespace TuningEvent
} // namespace tessary
