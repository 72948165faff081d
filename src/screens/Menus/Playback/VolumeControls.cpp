/*
 * Turns drags along the slider into volume changes and puts the handle where the player's volume
 * says, both at the start and after each drag step.
 */
#include "screens/Menus/Playback/VolumeControls.h"

#include "platform/controls/Button.h"
#include "screens/Assets.h"

namespace tessary {

VolumeControls::VolumeControls(MusicPlayer& player, double rowWidth)
    : _player(player),
      _track(addChild<Image>(Assets::picture("volumeSlider"), Theme::current().scale())),
      _handle(addChild<Image>(Assets::picture("volumeHandle"), Theme::current().scale())) {
    auto* muteButton = addChild<PictureButton>(Assets::picture("muteUp"));
    setSize({rowWidth, muteButton->height()});
    // At no volume the handle must still be clear of the button.
    const double trackLeft = muteButton->right() + _handle->width() * 0.75;
    // The slider takes up all the width that the button and the gap leave.
    _track->setWidth(rowWidth - trackLeft);
    _track->moveTo(trackLeft, (height() - _track->height()) / 2);
    placeHandle(player.volume());

    muteButton->addEventListener(PictureButton::TRIGGERED, &player, &MusicPlayer::muteOnOff);
    _handle->addEventListener(TOUCH, this, &VolumeControls::onHandleTouch);
}

void VolumeControls::placeHandle(double volume) {
    _handle->centreOn({_track->x() + _track->width() * volume, _track->bounds().center().y()});
}

void VolumeControls::onHandleTouch(const Touch& touch) {
    // A drag counts by its movement, not its place: 20 pixels along a track 200 wide add 0.1, and
    // the result stays between 0 and 1.
    _player.setVolume(std::clamp(_player.volume() + touch.movement().x() / _track->width(), 0.0, 1.0));
    placeHandle(_player.volume());
}

} // namespace tessary
