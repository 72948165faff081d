/*
 * Shows a help topic's title on a bar and highlights both when the row is tapped. setData paints
 * the plain state again, so filling the row anew also clears the highlight.
 */
#include "screens/ItemRenderers/HelpItemRenderer.h"

#include "screens/Menus/LibraryMenu.h"
#include "screens/Menus/TitleBar.h"
#include "screens/ThemeConstants.h"

namespace tessary {
namespace {

// Screen pixels
constexpr int COL_PADDING = 20;
constexpr int ITEM_PADDING_TOP = 24;

} // namespace

HelpItemRenderer::HelpItemRenderer(double rowWidth) : ListRow(rowWidth) {
    _bar = addChild<Quad>(boundingRect().adjusted(0, PADDING, 0, 0), TitleBar::ICON_BACKGROUND_COLOUR);
    _title = addChild<Label>("", PATCH_LIST_NAME_LABEL);
    _title->setFixedWidth(width() - 2 * COL_PADDING);
    _title->moveTo(COL_PADDING, ITEM_PADDING_TOP);
}

void HelpItemRenderer::setData(const HelpItem& item) {
    showText(*_title, item.title, PATCH_LIST_NAME_LABEL, false);
    _bar->setColour(TitleBar::ICON_BACKGROUND_COLOUR);
}

void HelpItemRenderer::onTapped(const Touch& touch) {
    // Becoming the list's selected row redraws the bar, so the highlight comes after that.
    ListRow::onTapped(touch);
    _bar->setColour(LibraryMenu::HIGHLIGHT_COLOUR);
    // The row keeps no copy of the topic, so the label's own text is passed back in, just to
    // change its colour.
    showText(*_title, _title->text(), PATCH_LIST_NAME_LABEL, true);
}

} // namespace tessary
