#include "screens/views/HelpView.h"

#include "hub/Hub.h"
#include "screens/Help.h"
#include "screens/Menus/MenuPanel.h"
#include "screens/Menus/TitleBar.h"
#include "screens/ThemeConstants.h"
#include "screens/views/ScreenFrame.h"

namespace tessary {
namespace {

// Design pixels
constexpr int BOTTOM_MARGIN = 75;

} // namespace

HelpView::HelpView(QSizeF viewSize, const Hub& hub, double xOffset) {
    setX(xOffset);
    setSize(viewSize);
    const QRectF area = addScreenFrame(*this, TitleBar::TITLE_ID_HELP, {this, &HelpView::closeButtonTapped})
                            .adjusted(0, 0, 0, -scaledWhole(BOTTOM_MARGIN));

    _list = addChild<List<HelpItemRenderer>>(area, HelpItemRenderer::rowHeight(), area.width());
    _list->setStyleName(LIST_BG_SETTINGS_MENU);
    _list->setDataProvider(hub.helpData());
    _list->addEventListener(ItemRenderer::CHANGE, this, &HelpView::openTopic);
}

void HelpView::openTopic(int index) {
    _list->setSelectedIndex(index);
    // Over this screen, so that the panel's tab beside it stays free to drag, and past the contents of the
    // open panel to the stage's edge.
    DisplayObject& contents = *parentObject();
    Help::loadHelp(contents, _list->dataProvider().at(index), MenuPanel::TAB_STRIPE_OFFSET - x(), x());
}

void HelpView::closeButtonTapped() {
    Help::closeTouched();
    dispose();
}

} // namespace tessary
