// The help pager: one topic inside a side panel, a picture to a page, turned by swipes.
#pragma once

#include "core/objects/HelpItem.h"
#include "platform/display/DisplayObject.h"

namespace tessary::Help {

// Opens the pager on top of the container's other children, in place of one that is open already. It is as
// high as the container, `widthAdjustment` wider than it and `xAdjustment` in from its left.
void loadHelp(DisplayObject& container, const HelpItem& helpItem, double widthAdjustment = 0,
              double xAdjustment = 0);
bool isActive();
void closeTouched();

} // namespace tessary::Help
