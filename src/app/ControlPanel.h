// The root of the display: builds the screens and wires them to the hub.
#pragma once

#include "screens/Menus/MenuPanel.h"
#include "screens/VarnokMobileTheme.h"

namespace tessary {

class ControlPanel final : public DisplayObject {
public:
    ControlPanel();

private:
    VarnokMobileTheme _varnokMobileTheme;
};

} // namespace tessary
