/*
 * Builds a tab from three quads and two labels turned to read upwards, and fades it between
 * resting, touched and open. MenuPanel combines the states as a gesture goes on: showTouched()
 * when it begins, showOpen() when the panel is sent out or back, and showReleased() when the
 * finger lifts.
 */
#include "screens/Menus/MenuTab.h"

#include "platform/display/DisplayStage.h"
#include "screens/ThemeConstants.h"

namespace tessary {
namespace {

constexpr double RESTING_ALPHA = 0.7;
constexpr Duration FADE = 1s;
// Screen pixels
constexpr double CAPTION_INDENT = 10;

} // namespace

MenuTab::MenuTab(const QRectF& tab, const QString& caption, Colour highlightColour)
    : _highlightColour(highlightColour),
      _tabEdgeMask(addChild<Quad>(tab, BLACK)),
      _tabColourBg(addChild<Quad>(tab, TAB_COLOUR)),
      _tabStripe(addChild<Quad>(QRectF(tab.x(), tab.y(), TAB_STRIPE_WIDTH, tab.height()), highlightColour)),
      _tabLabel(addChild<Label>(caption, MENU_TAB_LABEL, HALIGN_CENTRE)),
      _tabLabelSuffix(addChild<Label>("", MENU_TAB_LABEL_RED)) {
    _tabEdgeMask->setOpacity(0);
    _tabEdgeMask->setTouchable(false);
    _tabColourBg->setOpacity(RESTING_ALPHA);
    for (Label* label : {_tabLabel, _tabLabelSuffix}) {
        label->setTransformOrigin(TopLeft);
        label->setRotation(-90);
    }
    _tabLabel->setFixedWidth(tab.height());
    placeLabels();
}

void MenuTab::setCaption(const QString& caption) {
    _tabLabel->setText(caption);
    placeLabels();
}

void MenuTab::setSuffix(const QString& suffix) {
    _tabLabelSuffix->setText(suffix);
}

// Turned, a label's top edge is its left one, and it reads upwards from its origin. The caption's box runs
// the length of the tab, with the text in the middle of it.
void MenuTab::placeLabels() {
    const QRectF tab = _tabColourBg->bounds();
    _tabLabel->moveTo(tab.left() + CAPTION_INDENT, tab.bottom());
    // The caption ends half its text width above the tab's middle, and the suffix starts there.
    // With a tab from 100 to 300 and a text 80 wide, that is 200 - 40 = 160.
    _tabLabelSuffix->moveTo(_tabLabel->x(), std::round(tab.center().y() - _tabLabel->textWidth() / 2));
}

void MenuTab::showTouched() {
    _tabColourBg->tweenTo(Property::Alpha, RESTING_ALPHA, {FADE});
    _tabColourBg->tweenColour(_highlightColour, {FADE});
    _tabStripe->tweenTo(Property::Alpha, 0, {FADE});
    _tabEdgeMask->tweenTo(Property::Alpha, 0, {FADE});
}

void MenuTab::showReleased() {
    // Only the colour goes back here; the stripe and the mask are left to showOpen().
    _tabColourBg->tweenColour(TAB_COLOUR, {FADE});
}

void MenuTab::showOpen(bool open) {
    _tabColourBg->tweenTo(Property::Alpha, open ? 1 : RESTING_ALPHA, {FADE});
    _tabStripe->tweenTo(Property::Alpha, open ? 0 : 1, {FADE});
    _tabEdgeMask->tweenTo(Property::Alpha, open ? 1 : 0, {FADE});
    _tabEdgeMask->setTouchable(open);
    // The mask's place and height jump while its opacity fades. Open, it is as tall as the stage
    // and takes touches, so the panel can be dragged from anywhere along that column.
    _tabEdgeMask->setY(open ? 0 : _tabColourBg->y());
    _tabEdgeMask->setHeight(open ? DisplayStage::current().height() : _tabColourBg->height());
}

} // namespace tessary
