/*
 * Builds a row of playback buttons whose taps go straight to the player. What the row shows
 * follows from the player's events instead: a loaded track or a changed status runs
 * refreshButtons, and a changed speed runs showSpeed. The speed buttons and their label are made
 * together or not at all, so a test of the label's pointer stands for all three.
 */
#include "screens/Menus/Playback/TransportControls.h"

#include "core/util/util.h"
#include "screens/Assets.h"
#include "screens/ThemeConstants.h"

namespace tessary {
namespace {

// Design pixels, from the middle of the play button
constexpr double SPEED_BUTTON_OFFSET = 145;

} // namespace

TransportControls::TransportControls(MusicPlayer& player, double rowWidth)
    : _player(player), _playButton(addChild<PictureButton>(Assets::picture("play"))) {
    setSize({rowWidth, _playButton->height()});
    _playButton->centreOn(boundingRect().center());
    _playButton->addEventListener(PictureButton::TRIGGERED, &player, &MusicPlayer::playPause);
    if (getDeviceType() != DeviceType::Android)
        addSpeedControls();

    // Runs after the speed buttons are made, so that they too start with the right visibility.
    refreshButtons();
    player.addEventListener(MusicPlayer::EVENT_TRACK_LOADED, this, &TransportControls::refreshButtons);
    player.addEventListener(MusicPlayer::EVENT_STATUS_CHANGED, this, &TransportControls::refreshButtons);
}

void TransportControls::addSpeedControls() {
    _slowerButton = addSpeedButton("playSlow", -SPEED_BUTTON_OFFSET, &MusicPlayer::slowDownPlayback);
    _fasterButton = addSpeedButton("playFast", SPEED_BUTTON_OFFSET, &MusicPlayer::speedUpPlayback);
    _speedLabel = addChild<Label>("", SMALLEST_LABEL, HALIGN_CENTRE);
    _speedLabel->setFixedWidth(width());
    _speedLabel->setY(_playButton->bottom());
    // The row grows to take in the speed label; without speed controls it stays as high as the
    // play button.
    setHeight(_speedLabel->bottom());

    // The event reports only later changes, so the current speed is shown by hand.
    showSpeed(_player.playbackSpeed());
    _player.addEventListener(MusicPlayer::EVENT_SPEED_CHANGED, this, &TransportControls::showSpeed);
}

PictureButton* TransportControls::addSpeedButton(const QString& picture, double offset,
                                                 void (MusicPlayer::*step)()) {
    const Texture dimmed = Assets::picture(picture + "Disabled");
    auto* button = addChild<PictureButton>(dimmed);
    button->setPictures(Assets::picture(picture), dimmed, dimmed);
    button->centreOn(_playButton->bounds().center() + QPointF(scaled(offset), 0));
    button->addEventListener(PictureButton::TRIGGERED, &_player, step);
    return button;
}

void TransportControls::refreshButtons() {
    _playButton->setEnabled(_player.currentTrack() != nullptr);
    _playButton->setPictures(Assets::picture(_player.isPlaying() ? "pause" : "play"), {},
                             Assets::picture("playDisabled"));
    if (_speedLabel) {
        _slowerButton->setVisible(_player.isPlaying());
        _fasterButton->setVisible(_player.isPlaying());
    }
}

void TransportControls::showSpeed(double speed) {
    const bool slowed = speed < MusicPlayer::PLAYBACK_SPEED_MAX;
    // At full speed the label is empty; a speed of 0.75 reads 75%, and both buttons work as long
    // as it is above the minimum.
    _speedLabel->setText(slowed ? util::toFixedString(speed * 100, 0) + '%' : "");
    _fasterButton->setEnabled(slowed);
    _slowerButton->setEnabled(speed > MusicPlayer::PLAYBACK_SPEED_MIN);
}

} // namespace tessary
