#include "screens/Menus/MenuTab.h"

#include "platform/display/DisplayStage.h"
#include "screens/ThemeConstants.h"

namespace tessary {
namespace {

constexpr double RESTING_ALPHA = 0.7;
constexpr Duration FADE = 1s;

} // namespace

MenuTab::MenuTab(const QRectF& tab, const QString& caption, Colour highlightColour)
    : _highlightColour(highlightColour),
      _tabEdgeMask(addChild<Quad>(tab, BLACK)),
      _tabColourBg(addChild<Quad>(tab, TAB_COLOUR)),
      _tabStripe(addChild<Quad>(QRectF(tab.x(), tab.y(), TAB_STRIPE_WIDTH, tab.height()), highlightColour)),
      _tabLabel(addChild<Label>(caption, MENU_TAB_LABEL)),
      _tabLabelSuffix(addChild<Label>("", MENU_TAB_LABEL_RED)) {
    _tabEdgeMask->setOpacity(0);
    _tabEdgeMask->setTouchable(false);
    _tabColourBg->setOpacity(RESTING_ALPHA);
    for (Label* label : {_tabLabel, _tabLabelSuffix}) {
        label->setTransformOrigin(TopLeft);
        label->setRotation(-90);
    }
    placeLabels();
}

void MenuTab::setCaption(const QString& caption) {
    _tabLabel->setText(caption);
    placeLabels();
}

void MenuTab::setSuffix(const QString& suffix) {
    _tabLabelSuffix->setText(suffix);
}

// The labels read upwards from their origin.
void MenuTab::placeLabels() {
    const QPointF middle = _tabColourBg->bounds().center();
    _tabLabel->moveTo(std::round(middle.x() + (TAB_STRIPE_WIDTH - _tabLabel->height()) / 2),
                      std::round(middle.y() + _tabLabel->width() / 2));
    _tabLabelSuffix->moveTo(_tabLabel->x(), _tabLabel->y() - _tabLabel->width());
}

void MenuTab::showTouched() {
    _tabColourBg->tweenTo(Property::Alpha, RESTING_ALPHA, {FADE});
    _tabColourBg->tweenColour(_highlightColour, {FADE});
    _tabStripe->tweenTo(Property::Alpha, 0, {FADE});
    _tabEdgeMask->tweenTo(Property::Alpha, 0, {FADE});
}

void MenuTab::showReleased() {
    _tabColourBg->tweenColour(TAB_COLOUR, {FADE});
}

void MenuTab::showOpen(bool open) {
    _tabColourBg->tweenTo(Property::Alpha, open ? 1 : RESTING_ALPHA, {FADE});
    _tabStripe->tweenTo(Property::Alpha, open ? 0 : 1, {FADE});
    _tabEdgeMask->tweenTo(Property::Alpha, open ? 1 : 0, {FADE});
    _tabEdgeMask->setTouchable(open);
    _tabEdgeMask->setY(open ? 0 : _tabColourBg->y());
    _tabEdgeMask->setHeight(open ? DisplayStage::current().height() : _tabColourBg->height());
}

} // namespace tessary
