/*
 * Fades the mode button in and out and places the sync indicator beside it. `_isShown` decides
 * whether a fade is due, whether a tap counts and where the indicator goes. The indicator's
 * container isn't a child of this object, so its position is worked out from this object's own.
 */
#include "screens/UI/ModeButton.h"

#include "platform/controls/Theme.h"
#include "platform/display/DisplayStage.h"
#include "screens/Assets.h"

namespace tessary {
namespace {

// Design pixels, from the button's top right corner
constexpr double INDICATOR_OVERLAP = 25;
constexpr double INDICATOR_DROP = 35;

} // namespace

ModeButton::ModeButton()
    : _button(addChild<Image>(Assets::picture("slave"), Theme::current().scale())),
      _syncIconContainer(own<DisplayObject>()),
      _ampSync(_syncIconContainer->addChild<Image>(Assets::picture("ampSync"), Theme::current().scale())),
      _cloudSync(
          _syncIconContainer->addChild<Image>(Assets::picture("cloudSync"), Theme::current().scale())) {
    setY(DisplayStage::current().height() - _button->height());
    _button->setOpacity(0);
    _button->setTouchable(false);
    _button->addEventListener(TOUCH, this, [this](const Touch& touch) {
        // The flag is checked as well, so a finger lifted after hide() triggers nothing.
        if (touch.ended() && _isShown)
            dispatchEvent(TRIGGERED);
    });
    _syncIconContainer->setTouchable(false);
    showSyncIndicator({});
}

void ModeButton::show(PatchMode mode) {
    _button->setTexture(Assets::picture(mode == PatchMode::TESSARY ? "master" : "slave"));
    _button->setTouchable(true);
    // Only the change from hidden to shown starts a fade; a further call just swaps the picture.
    if (!std::exchange(_isShown, true))
        _button->tweenTo(Property::Alpha, 1, {750ms});
}

void ModeButton::hide() {
    if (!std::exchange(_isShown, false))
        return;
    _button->setTouchable(false);
    for (DisplayObject* part : {static_cast<DisplayObject*>(_button), _syncIconContainer})
        part->tweenTo(Property::Alpha, 0, {500ms});
}

void ModeButton::showSyncIndicator(SyncIndicatorState state) {
    _ampSync->setVisible(state.ampSync);
    _cloudSync->setVisible(state.cloudSync);
    // The place is worked out at the time of the call: near the button's right edge if it is
    // shown, otherwise at the left edge. A later show() or hide() doesn't move it.
    _syncIconContainer->moveTo(_isShown ? x() + _button->right() - scaled(INDICATOR_OVERLAP) : 0,
                               y() + scaled(INDICATOR_DROP));
    // A panel rises to the top of the container when it is touched, and the indicator blinks over it.
    _syncIconContainer->bringToFront();
    // A fade begun by hide() may still be running and would take the opacity down again.
    _syncIconContainer->stopTween(Property::Alpha);
    _syncIconContainer->setOpacity(1);
    _syncIconContainer->setVisible(state.visible);
}

} // namespace tessary
