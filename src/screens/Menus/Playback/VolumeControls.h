// The mute button and the volume slider.
#pragma once

#include "platform/display/Image.h"
#include "services/practice/MusicPlayer.h"

namespace tessary {

class VolumeControls final : public DisplayObject {
public:
    VolumeControls(MusicPlayer& player, double rowWidth);

private:
    void placeHandle(double volume);
    void onHandleTouch(const Touch& touch);

    MusicPlayer& _player;
    Image* _track;
    Image* _handle;
};

} // namespace tessary
