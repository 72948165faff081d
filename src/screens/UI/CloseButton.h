// The button that closes a screen.
#pragma once

#include "platform/controls/Button.h"

namespace tessary {

// Adds the button to the screen, at the top and just left of where the tabs are; the caller may move it.
PictureButton* getCloseButton(DisplayObject& screen, Callback<> tapHandler);

} // namespace tessary
