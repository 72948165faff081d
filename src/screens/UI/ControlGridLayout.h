// Spreads up to six controls over an area, with equal gaps between them and at its edges.
#pragma once

#include "platform/display/DisplayObject.h"
#include "screens/UI/IControl.h"

namespace tessary::ControlGridLayout {

int rowsFor(int count);

// The top left corner of the control in that slot, from 1, of `count` controls of that size.
QPointF positionOf(int slot, int count, QSizeF control, const QRectF& area);

// Moves the control to its cell, if the binding asks for that.
void place(DisplayObject& control, int slot, const ControlBinding& binding);

} // namespace tessary::ControlGridLayout
