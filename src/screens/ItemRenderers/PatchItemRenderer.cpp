/*
 * Shows a preset's number and name, and tells a tap near the arrow from one on the rest of the
 * row. setData moves the row's listeners to the new patch, and redraw paints from that patch and
 * the row's selection, both then and when the patch reports a change.
 */
#include "screens/ItemRenderers/PatchItemRenderer.h"

#include "core/util/util.h"
#include "platform/display/Image.h"
#include "screens/Assets.h"
#include "screens/ThemeConstants.h"

#include <cmath>

namespace tessary {
namespace {

// Design pixels
constexpr double NUMBER_WIDTH = 88;
constexpr double ARROW_ROOM = 64;

constexpr double ARROW_HIT_SHARE = 0.25;

} // namespace

PatchItemRenderer::PatchItemRenderer(double rowWidth, Colour normalColour, Colour highlightColour)
    : ListRow(rowWidth),
      _normalColour(normalColour),
      _highlightColour(highlightColour),
      _background(
          addChild<Quad>(boundingRect().adjusted(PADDING, PADDING, -PADDING, -PADDING), normalColour)),
      _number(addChild<Label>("", PATCH_LIST_NUMBER_LABEL, HALIGN_CENTRE)),
      _name(addChild<Label>("", PATCH_LIST_NAME_LABEL)) {
    const double nameLeft = PADDING + scaledWhole(NUMBER_WIDTH);
    const double nameRight = _background->right() - scaledWhole(ARROW_ROOM);
    _number->placeIn({PADDING, 0, nameLeft - PADDING, height()});
    _name->placeIn({nameLeft, 0, nameRight - nameLeft, height()});

    auto* arrow = addChild<Image>(Assets::picture("drillDown"), Theme::current().scale());
    arrow->moveTo(std::round((nameRight + _background->right() - arrow->width()) / 2),
                  std::round((height() - arrow->height()) / 2));
    // Much easier to hit than the arrow itself: the right quarter of the row, so from 300 on in a
    // row 400 wide.
    _arrowHitArea = addChild<TouchArea>(boundingRect().adjusted(width() * (1 - ARROW_HIT_SHARE), 0, 0, 0));
}

void PatchItemRenderer::setData(const PatchPtr& patch) {
    // The row may be given another patch, and the old one must no longer redraw it. Setting the
    // same patch again doesn't double the listeners either.
    if (_patch)
        _patch->removeEventListeners(this);
    _patch = patch;
    _patch->addEventListener(Patch::FORCE_REFRESH_EVENT, this, &PatchItemRenderer::redraw);
    // The names of the amp's slots come in while the list is in view.
    _patch->addEventListener(PATCH_PROPERTY_CHANGE_EVENT, this, &PatchItemRenderer::redraw);
    redraw();
}

void PatchItemRenderer::onTapped(const Touch& touch) {
    if (touch.target == _arrowHitArea)
        bubbleEvent(PatchEditTappedEvent::EVENT_PATCH_EDIT_TAPPED, _patch);
    else
        ListRow::onTapped(touch);
}

// Reads the patch without a check, so it must not run before the first setData.
void PatchItemRenderer::redraw() {
    _background->setColour(isSelected() ? _highlightColour : _normalColour);
    showText(*_number, util::zeroPad(_patch->number(), 2), PATCH_LIST_NUMBER_LABEL, isSelected());
    showText(*_name, _patch->name(), PATCH_LIST_NAME_LABEL, isSelected());
}

} // namespace tessary
