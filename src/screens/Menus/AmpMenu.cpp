/*
 * Stacks an editor each for pre-amp, power amp and cabinet down the panel, with the dials below
 * the power amp's. The dial area's height is settled before the loop, because it must leave room
 * for the sections.
 */
#include "screens/Menus/AmpMenu.h"

#include "core/constants.h"
#include "platform/display/DisplayStage.h"
#include "screens/Menus/AmpAndFxMenuShared.h"
#include "screens/Menus/DeviceEditor.h"
#include "screens/ThemeConstants.h"

namespace tessary {

using namespace AmpAndFxMenuShared;

AmpMenu::AmpMenu(const TabPlace& place, const DevicePanelTools& tools)
    : DevicePanel(place, tools, TABID_PREFX, "AMP", AMP_COLOURS.value, place.widthBesideTab()) {}

void AmpMenu::build() {
    constexpr std::array sections{PRE_AMP_STAGE, POWER_AMP_STAGE, CABINET_STAGE};
    const double selectorHeight = scaledWhole(DEVICE_ROW_2_SELECTOR_HEIGHT);
    const double gap = scaledWhole(PADDING_Y);
    double top = scaledWhole(CONTAINER_PADDING);

    // The dials get a third of the height, if the rest leaves them that much.
    const double taken = top + sections.size() * (titleSide() + scaled(COL_PADDING) + selectorHeight + gap);
    // With a panel height of 900 and 500 taken, the dials get 300, a third; with 700 taken they
    // get the 200 that remain.
    const double dialAreaHeight =
        std::floor(std::min(menuInnerPanelHeight() / 3, menuInnerPanelHeight() - taken));

    for (const Stage& stage : sections) {
        auto* section = menuContents().addChild<DeviceEditor>(
            hub(), stage, QRectF(sectionLeft(), top, sectionWidth(), titleSide()), selectorHeight);
        section->onSelectorOpening = {this, &AmpMenu::abortAllSpinners};
        addSection(stage, *section);
        if (stage == POWER_AMP_STAGE)
            addDeviceControls(*section, section->addDialArea(dialAreaHeight).bounds(),
                              COLOUR_AMP_HIGHLIGHT_ZARN);
        // Read after the dial area has been added, so that the cabinet begins below the dials.
        top = section->bottom() + gap;
    }
    // The panel keeps this pointer, so it must not point into `sections`, which ends with this
    // function.
    showDeviceControls(&POWER_AMP_STAGE);
}

} // namespace tessary
