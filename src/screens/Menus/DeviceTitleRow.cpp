/*
 * Draws a device's icon, caption and power button, and fades the colours when the power state
 * differs from the one last drawn. A press goes to the hub as a toggle of the stage; the row
 * itself changes when `showState` is next called with the new state.
 */
#include "screens/Menus/DeviceTitleRow.h"

#include "hub/Hub.h"
#include "screens/Assets.h"
#include "screens/ThemeConstants.h"

namespace tessary {
namespace {

using namespace AmpAndFxMenuShared;

struct Title {
    const char* caption;
    const char* icon;
};

// Looked up by `Stage::index`, so the entries must stand in the order of those indices.
constexpr PerStage<Title> TITLES{{{"PRE-AMP", "preAmp_iconBig"},
                                  {"POWER-AMP", "powerAmp_iconBig"},
                                  {"CABINET", "cabinet_iconBig"},
                                  {"PEDAL", "pedal_iconBig"},
                                  {"MODULATION", "modulation_iconBig"},
                                  {"DELAY", "delay_iconBig"},
                                  {"REVERB", "reverb_iconBig"}}};

} // namespace

// `_onColours` is declared ahead of the backgrounds and so initialised first, which they rely on
// for their colour.
DeviceTitleRow::DeviceTitleRow(Hub& hub, const Stage& stage, const QRectF& area)
    : _onColours(coloursOf(stage)),
      _iconBg(addChild<Quad>(QRectF(0, 0, area.height(), area.height()), _onColours.label)),
      _labelBg(
          addChild<Quad>(QRectF({}, area.size()).adjusted(area.height() + scaledWhole(COL_PADDING), 0, 0, 0),
                         _onColours.label)),
      _label(addChild<Label>(TITLES[stage.index].caption, DEVICE_NAME_LABEL)),
      _onOffButton(addChild<PictureButton>(onOffTextureOn())) {
    setPosition(area.topLeft());
    setSize(area.size());
    addChild<Image>(Assets::picture(TITLES[stage.index].icon), scaled(1))
        ->centreOn(_iconBg->bounds().center());
    _onOffButton->centreOn({width() - _onOffButton->width() / 2, height() / 2});
    // The caption ends where the button begins, so this needs the button's width.
    _label->placeIn(
        _labelBg->bounds().adjusted(scaledWhole(LABEL_TEXT_PADDING), 0, -_onOffButton->width(), 0));
    // The handler copies the stage, because the caller's reference may not outlast the
    // constructor.
    _onOffButton->addEventListener(Button::TRIGGERED, this, [&hub, stage] { hub.togglePower(stage); });
}

Label* DeviceTitleRow::addSecondLine(StyleName style) {
    auto* line = addChild<Label>("", style);
    line->setFixedWidth(_label->width());
    // The second line starts at half height and the caption ends there: in a row 126 high the line
    // lies at 63, and a caption 40 high moves to 23.
    line->moveTo(_label->x(), std::round(height() / 2));
    _label->setY(line->y() - _label->height());
    return line;
}

void DeviceTitleRow::showState(const Device* device, RoundedRect* labelPart, RoundedRect* valuePart) {
    const bool isOn = device && device->isPoweredOn();
    // Comes before the early return: when a device that was off gives way to an empty slot, the
    // state stays off, but the button must stop taking touches.
    _onOffButton->setTouchable(device != nullptr);
    // Stores the new state and compares the old one. An empty `_shownOn` equals neither true nor
    // false, so the first call fades in any case.
    if (std::exchange(_shownOn, isOn) == isOn)
        return;
    ampOrFxItemColourFaderWorker(isOn, std::array<RoundedRect*, 3>{_iconBg, _labelBg, labelPart},
                                 std::array{valuePart}, _onColours, *_onOffButton);
}

} // namespace tessary
