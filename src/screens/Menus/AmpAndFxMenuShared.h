// What the AMP and FX panels share: their measures, the power button's pictures and the on/off fade.
#pragma once

#include "core/objects/Stage.h"
#include "platform/controls/Button.h"

#include <span>

namespace tessary::AmpAndFxMenuShared {

// Design pixels
inline constexpr int CONTAINER_PADDING = 25;
inline constexpr int PADDING_Y = 20;
inline constexpr int COL_PADDING = 4;
inline constexpr int LABEL_TEXT_PADDING = 20;
inline constexpr int DEVICE_ROW_1_TITLE_HEIGHT = 130;
inline constexpr int COMPACT_TITLE_HEIGHT = 100;
inline constexpr int DEVICE_ROW_2_CONTROLS_HEIGHT = 130;
inline constexpr int DEVICE_ROW_2_SELECTOR_HEIGHT = 80;

inline constexpr Colour BG_LABEL_COLOUR_OFF_UINT = 0x1D1D1B;
inline constexpr Colour BG_VALUE_COLOUR_OFF_UINT = 0x383837;

// Of a device's title parts and its value parts
struct DeviceColours {
    Colour label;
    Colour value;
};

inline constexpr DeviceColours AMP_COLOURS{0x3C3527, 0x78694D};
inline constexpr DeviceColours FX_COLOURS{0x380A0B, 0x6F1415};
inline constexpr DeviceColours OFF_COLOURS{BG_LABEL_COLOUR_OFF_UINT, BG_VALUE_COLOUR_OFF_UINT};

constexpr DeviceColours coloursOf(const Stage& stage) {
    return stage.isEffect() ? FX_COLOURS : AMP_COLOURS;
}

Texture onOffTextureOn();
Texture onOffTextureOff();

// Fades a device's row to its on or off colours. Null entries are skipped.
void ampOrFxItemColourFaderWorker(bool isOn, std::span<RoundedRect* const> labels,
                                  std::span<RoundedRect* const> values, DeviceColours onColours,
                                  PictureButton& onOffButton);

} // namespace tessary::AmpAndFxMenuShared
