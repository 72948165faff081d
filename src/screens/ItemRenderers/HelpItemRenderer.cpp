#include "screens/ItemRenderers/HelpItemRenderer.h"

#include "screens/Menus/TitleBar.h"
#include "screens/ThemeConstants.h"

namespace tessary {
namespace {

constexpr Colour HIGHLIGHT_COLOUR = 0xABA064;
// Design pixels
constexpr int BASE_ITEM_HEIGHT = 107;
// Screen pixels
constexpr int PADDING = 5;
constexpr int COL_PADDING = 20;
constexpr double TAP_TOLERANCE = 10;

} // namespace

double HelpItemRenderer::rowHeight() {
    return scaledWhole(BASE_ITEM_HEIGHT) - PADDING;
}

HelpItemRenderer::HelpItemRenderer(double rowWidth) {
    setSize({rowWidth, rowHeight()});
    _bar = addChild<Quad>(boundingRect().adjusted(0, PADDING, 0, 0), TitleBar::ICON_BACKGROUND_COLOUR);
    _title = addChild<Label>("", PATCH_LIST_NAME_LABEL);
    _title->placeIn(_bar->bounds().adjusted(COL_PADDING, 0, -COL_PADDING, 0));
    addEventListener(TOUCH, this, &HelpItemRenderer::onTouch);
}

void HelpItemRenderer::setData(const HelpItem& item) {
    _title->setText(item.title);
    _bar->setColour(TitleBar::ICON_BACKGROUND_COLOUR);
}

void HelpItemRenderer::onTouch(const Touch& touch) {
    if (touch.began() && !_touchId && isEnabled())
        _touchId = touch.id;
    if (!touch.isOver() || touch.id != _touchId)
        return;
    _touchId.reset();
    if (touch.ended() && containsStagePoint(touch.position) && touch.distance() < TAP_TOLERANCE) {
        // Becoming the list's selected row redraws the bar, so the highlight comes after that.
        bubbleEvent(CHANGE, index());
        _bar->setColour(HIGHLIGHT_COLOUR);
    }
}

} // namespace tessary
