// The play button and, where the host can slow a song down, the speed buttons on either side of it.
#pragma once

#include "platform/controls/Button.h"
#include "services/practice/MusicPlayer.h"

namespace tessary {

class TransportControls final : public DisplayObject {
public:
    TransportControls(MusicPlayer& player, double rowWidth);

private:
    void addSpeedControls();
    PictureButton* addSpeedButton(const QString& picture, double offset, void (MusicPlayer::*step)());
    void refreshButtons();
    void showSpeed(double speed);

    MusicPlayer& _player;
    PictureButton* _playButton;
    // All three are null on Android.
    PictureButton* _slowerButton = nullptr;
    PictureButton* _fasterButton = nullptr;
    Label* _speedLabel = nullptr;
};

} // namespace tessary
