/*
 * Keeps an in and an out point for the player's track and sends playback from the second back to
 * the first. PlayBackMenu drives the jumps: on progress through jumpBackIfPastOut(), at the end of
 * the track through jumpBackAtEnd(). Turning looping on spans the whole track; a short tap on a
 * box then sets its point to the current position, and a held drag shifts it. No jump happens
 * while either point is unset.
 */
#include "screens/Menus/Playback/LoopControls.h"

#include "core/util/DateTimeUtil.h"
#include "screens/Assets.h"
#include "screens/ThemeConstants.h"

namespace tessary {
namespace {

// Design pixels
constexpr double BOX_WIDTH = 165;
constexpr double BOX_CORNER_RADIUS = 10;

constexpr int MILLISECONDS_PER_PIXEL = 10;

bool isTap(const Touch& touch) {
    return touch.ended() && touch.age() < LoopControls::MIN_LOOP_TOUCH_TIME_MS;
}

bool isNudge(const Touch& touch) {
    return touch.moved() && touch.age() > LoopControls::MIN_LOOP_TOUCH_TIME_MS;
}

} // namespace

LoopControls::LoopControls(MusicPlayer& player, double rowWidth, Colour boxColour)
    : _player(player), _loopButton(addChild<PictureButton>(Assets::picture("repeatOn"))) {
    // Set first, as centring the button and addBox() both read the size.
    setSize({rowWidth, _loopButton->height()});
    _loopButton->centreOn(boundingRect().center());
    _inBox = addBox("IN", 0, boxColour);
    _outBox = addBox("OUT", rowWidth - scaledWhole(BOX_WIDTH), boxColour);
    refresh();

    _loopButton->addEventListener(PictureButton::TRIGGERED, this, &LoopControls::toggleLooping);
    _inBox.frame->addEventListener(TOUCH, this, &LoopControls::onInTouch);
    _outBox.frame->addEventListener(TOUCH, this, &LoopControls::onOutTouch);
    player.addEventListener(MusicPlayer::EVENT_STATUS_CHANGED, this, &LoopControls::refresh);
    player.addEventListener(MusicPlayer::EVENT_TRACK_LOADED, this, [this] {
        // The old points may stay: without looping they cause no jump, and turning it on again
        // sets both.
        _looping = false;
        refresh();
    });
}

LoopControls::Box LoopControls::addBox(const QString& caption, double left, Colour colour) {
    auto* frame = addChild<RoundedRect>(QRectF(left, 0, scaledWhole(BOX_WIDTH), height()), colour,
                                        Corners::all(scaled(BOX_CORNER_RADIUS)));
    auto* name = frame->addChild<Label>(caption, TRACK_NAME_LABEL, HALIGN_CENTRE);
    auto* time = frame->addChild<Label>("", TRACK_TIME_LABEL, HALIGN_CENTRE);
    name->placeIn(frame->boundingRect().adjusted(0, 0, 0, -time->height()));
    time->placeIn(frame->boundingRect().adjusted(0, name->height(), 0, 0));
    return {frame, time};
}

bool LoopControls::jumpBackIfPastOut() {
    // The out point starts as the track's length, which the position may never pass, so the end of
    // the track has its own call to jumpBackAtEnd().
    return _player.currentTrackPosMilliseconds() > _outPoint && jumpBackAtEnd();
}

bool LoopControls::jumpBackAtEnd() {
    if (!_looping || _inPoint == NO_IN_POINT || _outPoint == NO_OUT_POINT)
        return false;
    _player.searchTo(_inPoint);
    return true;
}

void LoopControls::toggleLooping() {
    _looping = !_looping;
    _inPoint = _looping ? 0 : NO_IN_POINT;
    _outPoint = _looping ? storedLength() : NO_OUT_POINT;
    refresh();
}

void LoopControls::onInTouch(const Touch& touch) {
    if (isNudge(touch)) {
        _inPoint = std::min(nudged(_inPoint, touch), _outPoint);
    } else if (isTap(touch)) {
        _inPoint = playerPosition();
        // A nudge stops at the other point, but a tap may land beyond it. The older point then
        // gives way, and jumps stop until OUT is set again.
        if (_inPoint >= _outPoint)
            _outPoint = NO_OUT_POINT;
    }
    refresh();
}

void LoopControls::onOutTouch(const Touch& touch) {
    if (isNudge(touch)) {
        _outPoint = std::max(nudged(_outPoint, touch), _inPoint);
    } else if (isTap(touch)) {
        _outPoint = playerPosition();
        if (_outPoint <= _inPoint)
            _inPoint = NO_IN_POINT;
    }
    refresh();
}

// Up is later.
int LoopControls::nudged(int point, const Touch& touch) const {
    // Dragging up 12 pixels gives a movement of -12 and adds 120 ms: 5000 becomes 5120. Without a
    // known length only the lower limit of 0 holds.
    const int moved = std::max(0, static_cast<int>(point - touch.movement().y() * MILLISECONDS_PER_PIXEL));
    return storedLength() > 0 ? std::min(moved, storedLength()) : moved;
}

void LoopControls::refresh() {
    _loopButton->setEnabled(_player.currentTrack() != nullptr);
    _loopButton->setPictures(Assets::picture(_looping ? "repeatOff" : "repeatOn"), {},
                             Assets::picture("repeatDisabled"));
    _inBox.frame->setVisible(_looping);
    _outBox.frame->setVisible(_looping);
    _inBox.time->setText(DateTimeUtil::toMMSShh(std::max(0, _inPoint)));
    _outBox.time->setText(DateTimeUtil::toMMSShh(_outPoint));
}

} // namespace tessary
