// A modal message with a title and a column of buttons, centred over a dimmed stage.
#pragma once

#include "platform/controls/Button.h"
#include "platform/runtime/AlertPresenter.h"

namespace tessary {

struct AlertLook {
    TextLook title;
    TextLook message;
    ButtonLook button;
    Colour headerColour;
    Colour bodyColour;
};

// Goes on top of the stage, and disposes of itself when a button is pressed.
class Alert : public DisplayObject {
public:
    Alert(const AlertContents& contents, const AlertLook& look);
};

} // namespace tessary
