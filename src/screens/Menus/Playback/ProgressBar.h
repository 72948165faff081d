// Shows how far the song has played, with its position and length below. Dragging the handle seeks.
#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"
#include "services/practice/MusicPlayer.h"

namespace tessary {

class ProgressBar final : public DisplayObject {
public:
    // Follows the seek, if there was one.
    static constexpr EventType<> HANDLE_MOVED{"handleMoved"};

    ProgressBar(MusicPlayer& player, double fullWidth, Colour playedColour);

    // Shows the player's position and length.
    void showPosition();
    void reset();
    void showLength(const QString& length);

private:
    void showPlayedShare(double share);
    void onHandleTouch(const Touch& touch);

    MusicPlayer& _player;
    Quad* _played;
    Image* _handle;
    Label* _positionLabel;
    Label* _lengthLabel;
};

} // namespace tessary
