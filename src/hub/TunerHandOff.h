// Turns the amp's stream of tuner readings into events: a new note once it has settled, then every reading of
// it.
#pragma once

#include "core/events/TuningEvent.h"
#include "platform/time/Timer.h"

namespace tessary {

class TunerHandOff : public Owner {
public:
    explicit TunerHandOff(EventDispatcher& events) : _events(events) {}

    void handleTunerEvent(int noteId, int tuning);

private:
    void tunerSettled();

    EventDispatcher& _events;
    TuningEventData _reading;
    Timer _tunerTimer{this, &TunerHandOff::tunerSettled};
};

} // namespace tessary
