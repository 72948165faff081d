/*
 * Lays out a summary row for each effect in one container, with a hidden edit view per effect
 * beside it, and swaps between the rows and one view by a fade out and then a fade in.
 * `_openDevice` is the effect whose view is open or opening, and null otherwise.
 * `_swapModeAnimationInProgress` turns away taps during the first fade. The effects share one set
 * of dials, which is bound anew each time a view opens.
 */
#include "screens/Menus/FxMenu.h"

#include "core/constants.h"
#include "hub/Hub.h"
#include "platform/display/DisplayStage.h"
#include "screens/Menus/AmpAndFxMenuShared.h"
#include "screens/Menus/FxMenuViewModel.h"
#include "screens/ThemeConstants.h"
#include "screens/UI/DeviceControls.h"

namespace tessary {
namespace {

constexpr std::array EFFECTS{PEDAL_STAGE, MODULATION_STAGE, DELAY_STAGE, REVERB_STAGE};

// Design pixels
constexpr double RIGHT_MARGIN = 5;
constexpr double EDIT_VIEW_TOP = 48;
// The dials begin this far below the height of a row, and leave this much of the rest of the stage free.
constexpr double DIAL_AREA_OFFSET = 60;
constexpr double DIAL_AREA_SPARE = 200;

constexpr Duration ROWS_FADE_OUT = 200ms;
constexpr Duration EDIT_VIEW_FADE_OUT = 250ms;
constexpr Duration FADE_IN = 200ms;

} // namespace

FxMenu::FxMenu(const TabPlace& place, const DevicePanelTools& tools)
    : DevicePanel(place, tools, TABID_POSTFX, "FX", COLOR_MENU_FX,
                  static_cast<int>(place.widthBesideTab() - scaled(RIGHT_MARGIN))) {}

void FxMenu::build() {
    _mainMenuContainer = menuContents().addChild<DisplayObject>();
    // Each row is centred in an equal share of the height: on a panel 800 high the middles lie at
    // 100, 300, 500 and 700.
    const double pitch = menuInnerPanelHeight() / EFFECTS.size();
    double middle = pitch / 2;
    for (const Stage& stage : EFFECTS) {
        auto* effect =
            own<FxMenuViewModel>(hub(), stage, QRectF(sectionLeft(), 0, sectionWidth(), titleSide()));
        effect->onRowTapped = {this, [this, effect] { openEditView(*effect); }};
        effect->onCloseTapped = {this, &FxMenu::closeSubmenus};
        addSection(stage, *effect);

        _mainMenuContainer->addChild(&effect->displayPanelContainer());
        effect->displayPanelContainer().setY(
            std::round(middle - effect->displayPanelContainer().height() / 2));
        middle += pitch;
        // The edit view must not go into the rows' container, or it would fade out and vanish
        // along with them.
        menuContents().addChild(&effect->editPanelContainer());
        effect->editPanelContainer().setY(scaledWhole(EDIT_VIEW_TOP));
    }

    const double rowHeight = pitch - (isCompact() ? 0 : scaled(AmpAndFxMenuShared::PADDING_Y));
    // The row height cancels out at the lower edge: an offset of 60 less a spare of 200 ends the
    // dials 140 design pixels above the panel's bottom, whatever the pitch.
    const QRectF dialArea(sectionLeft(), rowHeight + scaled(DIAL_AREA_OFFSET), sectionWidth(),
                          menuInnerPanelHeight() - scaled(DIAL_AREA_SPARE) - rowHeight);
    _deviceControlsContainer = &addDeviceControls(menuContents(), dialArea, COLOR_MENU_FX);
}

void FxMenu::openEditView(FxMenuViewModel& effect) {
    // A slot that an old or damaged library row left empty opens too, so that its selector can fill it.
    const PatchPtr patch = hub().activePatch();
    if (_swapModeAnimationInProgress || _openDevice || !patch || !patch->isValid())
        return;
    _openDevice = &effect;
    // The dials move in and are bound to this effect before the fade, so the view is complete when
    // it appears.
    effect.editPanelContainer().addChild(_deviceControlsContainer);
    showDeviceControls(&effect.stage);
    swapMode(*_mainMenuContainer, ROWS_FADE_OUT, Easing::linear, effect.editPanelContainer());
}

void FxMenu::closeSubmenus() {
    if (_swapModeAnimationInProgress || !_openDevice)
        return;
    // Clears `_openDevice` at once, yet still yields the view to fade out. Until the rows begin to
    // fade in, the flag alone keeps another view from opening.
    swapMode(std::exchange(_openDevice, nullptr)->editPanelContainer(), EDIT_VIEW_FADE_OUT,
             Easing::quadraticOut, *_mainMenuContainer);
}

void FxMenu::swapMode(DisplayObject& from, Duration fadeOut, QEasingCurve::Type easing, DisplayObject& to) {
    // Runs after `swapMode` has returned. The captured references stay good because they name the
    // panel's display objects, not locals of this function.
    const auto fadeIn = [this, &from, &to] {
        from.setVisible(false);
        // The rows learn here what the dials have changed.
        for (const Stage& stage : EFFECTS)
            refreshStateUI(stage);
        // Made transparent before it becomes visible, since it might otherwise flash up at full
        // opacity.
        to.setOpacity(0);
        to.setVisible(true);
        to.tweenTo(Property::Alpha, 1, {FADE_IN});
        _swapModeAnimationInProgress = false;
    };
    _swapModeAnimationInProgress = true;
    from.tweenTo(Property::Alpha, 0, {fadeOut, easing, {this, fadeIn}});
}

} // namespace tessary
