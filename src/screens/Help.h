// The help pager: one topic over the whole screen, a picture to a page, turned by swipes.
#pragma once

#include "core/objects/HelpItem.h"
#include "platform/display/DisplayObject.h"

namespace tessary::Help {

// Opens the pager on top of the container, in place of one that is open already.
void loadHelp(DisplayObject& container, const HelpItem& helpItem, double xAdjustment = 0);
bool isActive();
void closeTouched();

} // namespace tessary::Help
