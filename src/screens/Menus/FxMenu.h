// The FX panel: a summary row for each of the four effects or, after a tap on one, that effect's edit view.
#pragma once

#include "screens/Menus/DevicePanel.h"

namespace tessary {

class FxMenuViewModel;

class FxMenu final : public DevicePanel {
public:
    FxMenu(const TabPlace& place, const DevicePanelTools& tools);

private:
    void build() override;
    void closeSubmenus() override;

    void openEditView(FxMenuViewModel& effect);
    void swapMode(DisplayObject& from, Duration fadeOut, QEasingCurve::Type easing, DisplayObject& to);

    DisplayObject* _mainMenuContainer = nullptr;
    // They move into the edit view that opens.
    DeviceControls* _deviceControlsContainer = nullptr;
    FxMenuViewModel* _openDevice = nullptr;
    // Until the second of its two fades begins
    bool _swapModeAnimationInProgress = false;
};

} // namespace tessary
