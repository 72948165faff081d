/*
 * Draws a tick box from stacked shapes and flips it on each trigger. The frame holds a black
 * inset, which makes it look hollow, and a black tick; `refresh` shows one or the other. A tap
 * goes through `setSelected` just as a call from code does, so both end in CHANGE.
 */
#include "platform/controls/CheckBox.h"

namespace tessary {
namespace {

// Shares of the box's size
constexpr double CORNER = 0.18;
constexpr double FRAME = 0.07;
constexpr double GAP = 0.4;

QPolygonF tickMark(double boxSize) {
    const QPolygonF unit{{0.18, 0.53}, {0.28, 0.43}, {0.42, 0.57}, {0.72, 0.25}, {0.83, 0.35}, {0.42, 0.78}};
    return QTransform::fromScale(boxSize, boxSize).map(unit);
}

} // namespace

CheckBox::CheckBox(const QString& label, StyleName style) : _look(Theme::current().checkBoxLook(style)) {
    const double side = _look.boxSize;
    const QRectF box(0, 0, side, side);
    const double inset = std::round(side * FRAME);
    _frame = addChild<RoundedRect>(box, _look.colour, Corners::all(side * CORNER));
    // Taking the inset off the radius keeps the rim evenly thick round the corners: a side of 30
    // gives an inset of 2 and radii of 5.4 and 3.4.
    _hollow = _frame->addChild<RoundedRect>(box.adjusted(inset, inset, -inset, -inset), BLACK,
                                            Corners::all(side * CORNER - inset));
    _tick = _frame->addChild<Canvas>(box);
    _tick->fillPolygon(tickMark(side), BLACK);
    _label = addChild<Label>(label, _look.text);

    setSize({side * (1 + GAP) + _label->width(), _look.height});
    refresh();
    addEventListener(TRIGGERED, this, [this] { setSelected(!_selected); });
}

void CheckBox::setSelected(bool selected) {
    // Stopping here lets a CHANGE listener set the same value again without an endless loop.
    if (std::exchange(_selected, selected) == selected)
        return;
    refresh();
    dispatchEvent(CHANGE);
}

void CheckBox::refresh() {
    _hollow->setVisible(!_selected);
    _tick->setVisible(_selected);
    _frame->setColour(isEnabled() && !isPressed() ? _look.colour : darken(_look.colour, 0.6));
}

void CheckBox::onResized() {
    _frame->moveTo(0, std::round((height() - _frame->height()) / 2));
    _label->moveTo(std::round(_look.boxSize * (1 + GAP)), std::round((height() - _label->height()) / 2));
}

} // namespace tessary
