#include "hub/TunerHandOff.h"

namespace tessary {
namespace {

constexpr int lowestNoteToHandle = 33;  // A1
constexpr int highestNoteToHandle = 69; // A4
constexpr int OCTAVE = 12;

constexpr auto tunerSettleTimeMs = 250ms;
// A jump by octaves is more often an overtone than another string.
constexpr auto tunerSettleTimeLongMs = 500ms;

} // namespace

void TunerHandOff::handleTunerEvent(int noteId, int tuning) {
    if (noteId < lowestNoteToHandle || noteId > highestNoteToHandle)
        return;
    const int jump = noteId - std::exchange(_reading, {noteId, tuning}).MidiNote;
    if (jump != 0)
        _tunerTimer.startOnce(jump % OCTAVE == 0 ? tunerSettleTimeLongMs : tunerSettleTimeMs);
    else if (!_tunerTimer.running())
        // The note has settled, so the tuner follows the peg with every reading of it.
        _events.dispatchEvent(TuningEvent::EVENT_TUNING_DATA_RECEIVED, _reading);
}

void TunerHandOff::tunerSettled() {
    _events.dispatchEvent(TuningEvent::EVENT_TUNING_DATA_RECEIVED, _reading);
}

} // namespace tessary
