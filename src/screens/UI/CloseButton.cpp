/*
 * Adds a close button to a given screen and ties its tap to the caller's handler.
 */
#include "screens/UI/CloseButton.h"

#include "core/constants.h"
#include "platform/display/DisplayStage.h"
#include "screens/Assets.h"

namespace tessary {

PictureButton* getCloseButton(DisplayObject& screen, Callback<> tapHandler) {
    const Texture picture = Assets::picture("fx_close");
    auto* button = screen.addChild<PictureButton>(picture);
    button->setPictures(picture, picture);
    // Measured back from the stage's right edge, not the screen's, with the button's own width
    // taken off as well.
    button->moveTo(DisplayStage::current().width() - button->width() -
                       scaled(TAB_WIDTH_FOR_TOP_LEVEL + MENU_SUBVIEW_CLOSE_BUTTON_PADDING_REMOVAL),
                   scaled(MENU_SUBVIEW_Y_PADDING));
    button->addEventListener(Button::TRIGGERED, &screen, std::move(tapHandler));
    return button;
}

} // namespace tessary
