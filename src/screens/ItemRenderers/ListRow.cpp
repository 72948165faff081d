/*
 * Gives a row its size and turns touches into taps for onTapped.
 */
#include "screens/ItemRenderers/ListRow.h"

#include "platform/controls/Theme.h"

namespace tessary {
namespace {

// Design pixels
constexpr int BASE_ITEM_HEIGHT = 107;
// Screen pixels
constexpr double TAP_TOLERANCE = 10;

} // namespace

double ListRow::rowHeight() {
    return scaledWhole(BASE_ITEM_HEIGHT) - PADDING;
}

ListRow::ListRow(double rowWidth) {
    setSize({rowWidth, rowHeight()});
    addEventListener(TOUCH, this, &ListRow::onTouch);
}

void ListRow::showText(Label& label, const QString& text, StyleName style, bool highlighted) {
    TextLook look = Theme::current().textLook(style);
    if (highlighted)
        look.colour = BLACK;
    label.setLook(look);
    label.setText(text);
}

void ListRow::onTouch(const Touch& touch) {
    // The first finger down owns the row until its touch is over, and others are ignored
    // meanwhile. A touch that began on a disabled row is never owned, so it can't become a tap.
    if (touch.began() && !_touchId && isEnabled())
        _touchId = touch.id;
    if (!touch.isOver() || touch.id != _touchId)
        return;
    _touchId.reset();
    if (touch.ended() && containsStagePoint(touch.position) && touch.distance() < TAP_TOLERANCE)
        onTapped(touch);
}

} // namespace tessary
