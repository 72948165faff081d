#include "hub/TunerHandOff.h"

namespace tessary {
namespace {

constexpr int LOWEST_NOTE = 33;  // A1
constexpr int HIGHEST_NOTE = 69; // A4
constexpr int OCTAVE = 12;

constexpr auto SETTLE_TIME = 250ms;
// A jump by octaves is more often an overtone than another string.
constexpr auto OCTAVE_SETTLE_TIME = 500ms;

} // namespace

void TunerHandOff::handleTunerEvent(int noteId, int tuning) {
    if (noteId < LOWEST_NOTE || noteId > HIGHEST_NOTE)
        return;
    const int jump = noteId - std::exchange(_reading, {noteId, tuning}).MidiNote;
    if (jump != 0)
        _tunerTimer.startOnce(jump % OCTAVE == 0 ? OCTAVE_SETTLE_TIME : SETTLE_TIME);
}

void TunerHandOff::tunerSettled() {
    _events.dispatchEvent(TuningEvent::EVENT_TUNING_DATA_RECEIVED, _reading);
}

} // namespace tessary
