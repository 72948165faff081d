/*
 * Builds a modal box in one pass from top to bottom: a translucent overlay over the whole stage,
 * then a title bar, the message and a column of buttons inside the box. The box starts with no
 * height, since that depends on how far the message wraps, and gets its height and centred place
 * once the last button is set. A press comes back through the listener on that button, which
 * disposes of the alert before it calls the handler.
 */
#include "platform/controls/Alert.h"

#include "platform/display/DisplayStage.h"

namespace tessary {
namespace {

constexpr Colour OVERLAY_COLOUR = 0x000032;
constexpr double OVERLAY_ALPHA = 0.6;
constexpr double SHARE_OF_STAGE = 0.9;
// Design pixels
constexpr double PADDING = 10;
constexpr double HEADER_HEIGHT = 50;
constexpr double BUTTON_PADDING = 20;
// A message may come from a server, at any length.
constexpr int MAX_MESSAGE_LINES = 10;
constexpr int MAX_MESSAGE_LENGTH = 1000;

} // namespace

Alert::Alert(const AlertContents& contents, const AlertLook& look) {
    const QRectF stage = DisplayStage::current().boundingRect();
    addChild<Quad>(stage, OVERLAY_COLOUR)->setOpacity(OVERLAY_ALPHA);

    const double boxWidth = std::round(stage.width() * SHARE_OF_STAGE);
    const double padding = scaledWhole(PADDING);
    const double headerHeight = scaledWhole(HEADER_HEIGHT);
    const double buttonPadding = scaledWhole(BUTTON_PADDING);
    const double textLeft = 2 * padding;
    const double textWidth = boxWidth - 2 * textLeft;
    auto* box = addChild<Quad>(QRectF(0, 0, boxWidth, 0), look.bodyColour);
    box->addChild<Quad>(QRectF(0, 0, boxWidth, headerHeight), look.headerColour);
    box->addChild<Label>(contents.title, look.title)->placeIn({textLeft, 0, textWidth, headerHeight});

    auto* message = box->addChild<Label>(contents.message.left(MAX_MESSAGE_LENGTH), look.message);
    message->setFixedWidth(textWidth);
    message->setWordWrap(MAX_MESSAGE_LINES);
    message->moveTo(textLeft, headerHeight + 2 * padding);

    double top = message->bottom() + padding + buttonPadding;
    for (const AlertButton& choice : contents.buttons) {
        auto* button = box->addChild<Button>(choice.label, look.button);
        // Half of what three gaps leave: in a box 360 wide with gaps of 20, a button is (360 - 60)
        // / 2 = 150 wide.
        button->setWidth((boxWidth - 3 * buttonPadding) / 2);
        button->moveTo(std::round((boxWidth - button->width()) / 2), top);
        // The handler is copied, since the alert doesn't keep `contents` past its constructor.
        button->addEventListener(Button::TRIGGERED, this, [this, handler = choice.handler] {
            dispose();
            handler();
        });
        top = button->bottom() + padding;
    }
    box->setHeight(top + padding);
    box->moveTo(std::round((stage.width() - boxWidth) / 2), std::round((stage.height() - box->height()) / 2));
}

} // namespace tessary
