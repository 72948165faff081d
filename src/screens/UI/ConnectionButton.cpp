/*
 * Draws a bar that rests just below the stage, slides up by its own height and goes back out
 * again. A finished touch on the strip at its right end hides it, and one elsewhere on it
 * dispatches TRIGGERED. The flag `_isUp` turns repeated calls into no-ops, so a slide that is
 * under way isn't restarted.
 */
#include "screens/UI/ConnectionButton.h"

#include "platform/controls/Label.h"
#include "platform/display/DisplayStage.h"
#include "platform/display/Shapes.h"
#include "screens/ThemeConstants.h"

namespace tessary {
namespace {

constexpr QSizeF SIZE{180, 65};
constexpr double CORNER = 10;
constexpr double CLOSE_SHARE = 0.1;

} // namespace

ConnectionButton::ConnectionButton() {
    setSize(SIZE * Theme::current().scale());
    setY(DisplayStage::current().height());
    // The right tenth at full height: 18 of 180 pixels at scale 1.
    const QRectF closeArea = boundingRect().adjusted(width() * (1 - CLOSE_SHARE), 0, 0, 0);

    addChild<RoundedRect>(boundingRect(), COLOR_MENU_FX, Corners{.topRight = CORNER});
    addChild<Label>("CONNECT", MEDIUM_LABEL, HALIGN_CENTRE)->placeIn(boundingRect());
    auto* mark = addChild<Label>("X", SMALL_LABEL, HALIGN_CENTRE);
    mark->setFixedWidth(closeArea.width());
    mark->setPosition(closeArea.topLeft());
    const auto* close = addChild<TouchArea>(closeArea);

    addEventListener(TOUCH, this, [this, close](const Touch& touch) {
        if (touch.ended() && touch.target == close)
            hide();
        else if (touch.ended())
            dispatchEvent(TRIGGERED);
    });
}

void ConnectionButton::show() {
    if (!std::exchange(_isUp, true))
        tweenTo(Property::Y, DisplayStage::current().height() - height(), {750ms});
}

void ConnectionButton::hide(bool animated) {
    if (std::exchange(_isUp, false))
        tweenTo(Property::Y, DisplayStage::current().height(), {animated ? 500ms : 0ms});
}

} // namespace tessary
