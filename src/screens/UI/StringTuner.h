// One string of the tuner: a line above its note, with an indicator that rides on it at the reading.
#pragma once

#include "core/objects/Note.h"
#include "platform/controls/Label.h"
#include "platform/display/Shapes.h"

namespace tessary {

class StringTuner final : public DisplayObject {
public:
    static constexpr EventType<StringTuner*> EVENT_STRING_TOUCHED{"EVENT_STRING_TOUCHED"};

    enum class State { STRING_STATE_DEFAULT, STRING_STATE_LOCKED, STRING_STATE_IGNORED };

    explicit StringTuner(double columnHeight);

    const Note& note() const { return _note; }
    // Also clears the reading.
    void setNote(const Note& note);
    // Shows a reading, in fine steps above the note.
    void setOffset(int offset);
    // Also clears the reading.
    void setState(State state);
    bool isLocked() const { return _state == State::STRING_STATE_LOCKED; }
    // Where the indicator is when the string is in tune.
    double inTuneY() const { return _stringLine->height() / 2; }

private:
    bool isSolid() const override { return true; }
    void resetStringTuner();
    // From -1 at the bottom end of the line to 1 at its top.
    double deflection(int offset) const;

    Note _note;
    State _state = State::STRING_STATE_DEFAULT;
    Label* _label;
    Quad* _stringLine;
    RoundedRect* _indicator;
    // Where the indicator is, or is on its way to, and the colour that it and the line turn to.
    double _indicatorY = 0;
    std::optional<Colour> _readingColour;
};

} // namespace tessary
