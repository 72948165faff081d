/*
 * Lays out one string as a column and turns readings into the place and colour of its indicator.
 * setNote() and setState() both clear the last reading, and the next setOffset() brings the
 * indicator back. The colour and height last aimed for are remembered, so a repeated reading does
 * not start its animation again. deflection() scales by the note's range, so the note should be
 * set before readings come.
 */
#include "screens/UI/StringTuner.h"

#include "screens/ThemeConstants.h"

#include <cmath>

namespace tessary {
namespace {

constexpr Colour STRING_COLOUR_NOT_TUNED_HEX = WHITE;
constexpr Colour STRING_COLOUR_TUNED_HEX = 0x3AAA35;
constexpr Colour STRING_COLOUR_SHARP_HEX = 0xE94E1B;
constexpr Colour STRING_COLOUR_FLAT_HEX = 0xBE1622;
constexpr Colour STRING_COLOUR_IGNORED_HEX = 0x333333;
constexpr Colour FIRST_INDICATOR_COLOUR = 0xFF0000;

// Design pixels
constexpr QSizeF INDICATOR_SIZE{60, 18};
constexpr int INDICATOR_RADIUS = 10;
constexpr int GAP_ABOVE_LABEL = 20;
// Screen pixels
constexpr int LINE_WIDTH = 3;

// In fine steps
constexpr int LARGEST_DEFLECTION = 25;
constexpr Duration COLOUR_DURATION = 500ms;
constexpr Duration MOVE_DURATION = 250ms;
constexpr Duration STATE_DURATION = 250ms;

} // namespace

StringTuner::StringTuner(double columnHeight) {
    // The widest of the names sets the width.
    _label = addChild<Label>("A#2", LARGE_LABEL, HALIGN_CENTRE);
    setSize({std::ceil(_label->textWidth()), columnHeight});
    _label->setFixedWidth(width());
    _label->setY(height() - _label->height());

    // The line starts at the top of the column, so half its height is also its middle in the
    // column's coordinates, which inTuneY() relies on.
    _stringLine = addChild<Quad>(
        QRectF(std::round((width() - LINE_WIDTH) / 2), 0, LINE_WIDTH, _label->y() - scaled(GAP_ABOVE_LABEL)),
        STRING_COLOUR_NOT_TUNED_HEX);
    _indicator = addChild<RoundedRect>(QRectF({}, INDICATOR_SIZE * Theme::current().scale()),
                                       FIRST_INDICATOR_COLOUR, Corners::all(scaled(INDICATOR_RADIUS)));
    _indicator->centreOn(_stringLine->bounds().center());
    _indicator->setVisible(false);

    addEventListener(TOUCH, this, [this](const Touch& touch) {
        if (touch.ended() && containsStagePoint(touch.position))
            dispatchEvent(EVENT_STRING_TOUCHED, this);
    });
}

void StringTuner::setNote(const Note& note) {
    _note = note;
    _label->setText(note.NoteNameAndOctave());
    resetStringTuner();
}

void StringTuner::setOffset(int offset) {
    const Colour colour = offset == 0  ? STRING_COLOUR_TUNED_HEX
                          : offset > 0 ? STRING_COLOUR_SHARP_HEX
                                       : STRING_COLOUR_FLAT_HEX;
    // A fade begun afresh at every reading would never arrive.
    if (std::exchange(_readingColour, colour) != colour) {
        _stringLine->tweenColour(colour, {COLOUR_DURATION});
        _indicator->tweenColour(colour, {COLOUR_DURATION});
    }

    const double top = inTuneY() * (1 - deflection(offset)) - _indicator->height() / 2;
    // The readings of a string keep coming while its peg is turned, so a shown indicator only follows them.
    if (_indicator->isVisible()) {
        if (std::exchange(_indicatorY, top) != top)
            _indicator->tweenTo(Property::Y, top, {MOVE_DURATION, Easing::easeOutBounce});
        return;
    }
    _indicatorY = top;
    // A move begun before the indicator was hidden could still be running and would pull it away
    // from here.
    _indicator->stopTween(Property::Y);
    _indicator->setY(top);
    _indicator->setScale(0.5);
    _indicator->setVisible(true);
    _indicator->tweenTo(Property::Scale, 1, {MOVE_DURATION, Easing::easeOutBack});
}

void StringTuner::setState(State state) {
    _state = state;
    // The reset turns the line white at once, so it has to come before the fade to the state's
    // colour.
    resetStringTuner();
    const bool ignored = state == State::STRING_STATE_IGNORED;
    _stringLine->tweenColour(ignored ? STRING_COLOUR_IGNORED_HEX : STRING_COLOUR_NOT_TUNED_HEX,
                             {STATE_DURATION});
    _label->tweenTo(Property::Alpha, ignored ? 0.5 : 1, {STATE_DURATION});
}

void StringTuner::resetStringTuner() {
    // Forgotten so that the next reading colours the line again, even if its colour is the same as
    // the last.
    _readingColour.reset();
    _indicator->setVisible(false);
    _stringLine->setColour(STRING_COLOUR_NOT_TUNED_HEX);
}

double StringTuner::deflection(int offset) const {
    // With 40 steps left to the edge, an offset of 10 gives 10 / 25 = 0.4. With only 20 left it
    // gives 10 / 20 = 0.5, so a note near the edge of its range still uses the whole line.
    const int toEdgeOfRange =
        offset > 0 ? _note.StringFineMax - _note.FineValue() : _note.FineValue() - _note.StringFineMin;
    return std::clamp(1.0 * offset / std::min(LARGEST_DEFLECTION, toEdgeOfRange), -1.0, 1.0);
}

} // namespace tessary
