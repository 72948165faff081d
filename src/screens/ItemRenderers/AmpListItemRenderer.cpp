/*
 * Draws a list row for an amp and reports when it is chosen. The constructor adds the plate,
 * highlight, icon and name once, and setData refills them for whichever amp the row is given. A
 * touch lights the highlight at once and fades it when it is over; a lone finger that lifts inside
 * the row bubbles CHANGE with the row's index.
 */
#include "screens/ItemRenderers/AmpListItemRenderer.h"

#include "core/constants.h"
#include "platform/display/DisplayStage.h"
#include "screens/Assets.h"
#include "screens/Menus/TitleBar.h"
#include "screens/ThemeConstants.h"

namespace tessary {
namespace {

// Design pixels
constexpr double INSET = 4;
constexpr double CORNER = 15;
constexpr double INNER_MARGIN = 16;

// A type that is neither USB nor Bluetooth has no icon, which setData must allow for.
std::optional<Texture> iconOf(const QString& connectionType) {
    if (connectionType == CONNECTION_TYPE_USB)
        return Assets::picture("connect_usb");
    if (QStringList{CONNECTION_TYPE_BT_LE, "BluetoothLE", CONNECTION_TYPE_BT_CLASSIC, CONNECTION_TYPE_BT_DUAL}
            .contains(connectionType))
        return Assets::picture("connect_bluetooth");
    return std::nullopt;
}

} // namespace

AmpListItemRenderer::AmpListItemRenderer(double rowWidth) {
    setSize(QSizeF(rowWidth, scaledWhole(ROW_HEIGHT)));
    const double inset = std::round(scaled(INSET));
    const QRectF plate = boundingRect().adjusted(inset, inset, -inset, -inset);
    addChild<RoundedRect>(plate, TitleBar::LABEL_BACKGROUND_COLOUR, Corners::all(scaled(CORNER)));
    _highlight = addChild<RoundedRect>(plate, COLOR_TESSARY_GOLD, Corners::all(scaled(CORNER)));
    _highlight->setOpacity(0);
    _icon = addChild<Image>(Assets::picture("connect_usb"), scaled(2));
    _icon->moveTo(scaled(INNER_MARGIN) / 2, (height() - _icon->height()) / 2);
    _name = addChild<Label>("", LARGE_LABEL);
    addEventListener(TOUCH, this, &AmpListItemRenderer::onTouch);
}

void AmpListItemRenderer::setData(const Amp& amp) {
    const std::optional<Texture> icon = iconOf(amp.connectionType);
    _icon->setVisible(icon.has_value());
    if (icon)
        _icon->setTexture(*icon);

    const double margin = scaled(INNER_MARGIN);
    _name->setText(amp.connectionType == CONNECTION_TYPE_USB ? "ZARN over USB" : amp.name);
    // With an icon the name starts a margin to the right of it, otherwise a margin from the row's
    // edge.
    _name->placeIn(boundingRect().adjusted((icon ? _icon->right() : 0) + margin, 0, -margin, 0));
}

void AmpListItemRenderer::onTouch(const Touch& touch) {
    // While two fingers are on the row, a new touch doesn't light it and a lift doesn't choose it.
    const bool alone = DisplayStage::current().touchCountOn(*this) == 1;
    if (touch.began() && alone) {
        // A fade left over from the last touch would otherwise go on dimming the highlight.
        _highlight->stopTween(Property::Alpha);
        _highlight->setOpacity(1);
    } else if (touch.isOver()) {
        _highlight->tweenTo(Property::Alpha, 0, {250ms});
    }
    // A row whose amp has left the list meanwhile is hidden.
    if (touch.ended() && alone && isVisible() && containsStagePoint(touch.position))
        bubbleEvent(CHANGE, index());
}

} // namespace tessary
