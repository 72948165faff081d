/*
 * Builds the frame from the top down: the background, the close button, the title bar placed below
 * that button, and the rectangle left over for the content.
 */
#include "screens/views/ScreenFrame.h"

#include "core/constants.h"
#include "screens/Menus/TitleBar.h"
#include "screens/ThemeConstants.h"
#include "screens/UI/CloseButton.h"

#include <cmath>

namespace tessary {

QRectF addScreenFrame(DisplayObject& screen, const QString& titleId, Callback<> closeHandler) {
    screen.addChild<Quad>(screen.boundingRect(), SETTINGS_MENU_BG_COLOUR);
    PictureButton* close = getCloseButton(screen, std::move(closeHandler));
    // Its usual place, and the corner too on a screen that covers the tabs.
    close->setX(screen.width() - close->width() - scaled(MENU_SUBVIEW_CLOSE_BUTTON_PADDING_REMOVAL));

    const double margin = scaledWhole(MENU_SUBVIEW_X_PADDING);
    auto* header = screen.addChild<TitleBar>(titleId, true, screen.width() - 2 * margin);
    header->moveTo(margin, std::round(close->bottom()) + margin);

    // The inset applies to the left and the top only: the returned rectangle runs to the header's
    // right edge and to the bottom of the screen.
    const double inset = std::round(scaled(TitleBar::PADDING));
    return {QPointF(margin + inset, header->bottom() + inset), QPointF(header->right(), screen.height())};
}

} // namespace tessary
