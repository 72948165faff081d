// What the screens of the MENU panel have in common: a background, a close button and a header.
#pragma once

#include "platform/display/DisplayObject.h"

namespace tessary {

// The screen must have its size. Gives the room that is left under the header, between the header's edges.
QRectF addScreenFrame(DisplayObject& screen, const QString& titleId, Callback<> closeHandler);

} // namespace tessary
