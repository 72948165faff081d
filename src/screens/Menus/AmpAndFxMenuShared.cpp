/*
 * Recolours a device's row when its power state changes and gives the power button the pictures
 * for the new state.
 */
#include "screens/Menus/AmpAndFxMenuShared.h"

#include "screens/Assets.h"

namespace tessary::AmpAndFxMenuShared {
namespace {

void fade(std::span<RoundedRect* const> parts, Colour colour) {
    for (RoundedRect* part : parts) {
        if (part)
            part->tweenColour(colour, {250ms});
    }
}

} // namespace

Texture onOffTextureOn() {
    return Assets::picture("power_on");
}

Texture onOffTextureOff() {
    return Assets::picture("power_off");
}

void ampOrFxItemColourFaderWorker(bool isOn, std::span<RoundedRect* const> labels,
                                  std::span<RoundedRect* const> values, DeviceColours onColours,
                                  PictureButton& onOffButton) {
    // Pressing shows the state that the press will bring.
    onOffButton.setPictures(isOn ? onOffTextureOn() : onOffTextureOff(),
                            isOn ? onOffTextureOff() : onOffTextureOn());
    // The off colours are the same for amps and effects, so the caller brings just the on colours:
    // with `AMP_COLOURS`, labels fade to 0x3C3527 when on and to 0x1D1D1B when off.
    const DeviceColours colours = isOn ? onColours : OFF_COLOURS;
    fade(labels, colours.label);
    fade(values, colours.value);
}

} // namespace tessary::AmpAndFxMenuShared
