/*
 * Draws the played part of a song as a coloured bar over a white one, with a handle where the two
 * meet. Position flows from the player through showPosition to showPlayedShare, which moves bar
 * and handle together. A drag goes the other way: onHandleTouch turns the finger's place into a
 * share of the song, seeks, and announces HANDLE_MOVED without redrawing the bar itself.
 */
#include "screens/Menus/Playback/ProgressBar.h"

#include "core/util/DateTimeUtil.h"
#include "screens/Assets.h"
#include "screens/ThemeConstants.h"

#include <cmath>

namespace tessary {
namespace {

// Design pixels
constexpr double BAR_THICKNESS = 10;

void showSeconds(Label& label, double seconds) {
    label.setText(DateTimeUtil::convertSecondsToHHMMSS(static_cast<int>(seconds)));
}

} // namespace

ProgressBar::ProgressBar(MusicPlayer& player, double fullWidth, Colour playedColour) : _player(player) {
    _handle = own<Image>(Assets::picture("trackProgressHandle"), Theme::current().scale());
    const int thickness = scaledWhole(BAR_THICKNESS);
    const QRectF bar(0, std::round((_handle->height() - thickness) / 2), fullWidth, thickness);
    addChild<Quad>(bar, WHITE);
    _played = addChild<Quad>(bar, playedColour);
    addChild(_handle);
    _handle->addEventListener(TOUCH, this, &ProgressBar::onHandleTouch);

    _positionLabel = addChild<Label>("", TRACK_TIME_LABEL);
    _lengthLabel = addChild<Label>("", TRACK_TIME_LABEL, HALIGN_RIGHT);
    for (Label* label : {_positionLabel, _lengthLabel}) {
        label->setFixedWidth(fullWidth);
        label->setY(_handle->height());
    }
    setSize({fullWidth, _positionLabel->bottom()});
    reset();
}

void ProgressBar::showPosition() {
    showSeconds(*_positionLabel, _player.currentTrackPosSeconds());
    showSeconds(*_lengthLabel, _player.totalTrackTimeSeconds());
    // Without a known length there is nothing to divide by, so the bar and handle stay where they
    // were.
    if (_player.totalTrackTimeSeconds() > 0)
        showPlayedShare(_player.currentTrackPosSeconds() / _player.totalTrackTimeSeconds());
}

void ProgressBar::reset() {
    showSeconds(*_positionLabel, 0);
    showSeconds(*_lengthLabel, 0);
    showPlayedShare(0);
}

void ProgressBar::showLength(const QString& length) {
    _lengthLabel->setText(length);
}

void ProgressBar::showPlayedShare(double share) {
    // A phone's song plays on for the fraction of a second that its stored length leaves out.
    _played->setWidth(std::round(width() * std::min(share, 1.0)));
    _handle->centreOn({_played->right(), _played->bounds().center().y()});
}

void ProgressBar::onHandleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Cancelled)
        return;
    // On a bar 400 wide, a finger at 100 gives 0.25, so a 200-second song shows 50 seconds and
    // seeks to 50,000 milliseconds.
    const double share = std::clamp(fromStage(touch.position).x() / width(), 0.0, 1.0);
    showSeconds(*_positionLabel, _player.totalTrackTimeSeconds() * share);
    // At either very end only the label changes and the event goes out; the player is not moved.
    if (share > 0 && share < 1)
        _player.searchTo(static_cast<int>(_player.totalTrackTimeMilliseconds() * share));
    dispatchEvent(HANDLE_MOVED);
}

} // namespace tessary
