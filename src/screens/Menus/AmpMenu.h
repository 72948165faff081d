// The AMP panel: the models and power buttons of pre-amp, power amp and cabinet, and the power amp's dials.
#pragma once

#include "screens/Menus/DevicePanel.h"

namespace tessary {

class AmpMenu final : public DevicePanel {
public:
    AmpMenu(const TabPlace& place, const DevicePanelTools& tools);

private:
    void build() override;
};

} // namespace tessary
