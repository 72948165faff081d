#include "app/ControlPanel.h"

#include "core/constants.h"
#include "platform/display/DisplayStage.h"

namespace tessary {

ControlPanel::ControlPanel() : _varnokMobileTheme(DisplayStage::current().size()) {
    setSize(DisplayStage::current().size());
    const int tabHeight = static_cast<int>(height()) / 5;
    int index = 0;
    for (const char* caption : {"LIBRARY", "AMP", "FX", "PLAYBACK", "MENU"}) {
        addChild<MenuPanel>(
            TabPlace{*this, tabHeight * index++, scaledWhole(TAB_WIDTH_FOR_TOP_LEVEL), tabHeight}, caption,
            caption, COLOR_TESSARY_GOLD, static_cast<int>(width()) - 70);
    }
}

} // namespace tessary
