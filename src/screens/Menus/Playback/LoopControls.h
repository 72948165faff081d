// The loop button between its IN and OUT boxes. A tap on a box sets its point, a held finger nudges it.
#pragma once

#include "platform/controls/Button.h"
#include "services/practice/MusicPlayer.h"

namespace tessary {

class LoopControls final : public DisplayObject {
public:
    static constexpr Duration MIN_LOOP_TOUCH_TIME_MS = 250ms;

    LoopControls(MusicPlayer& player, double rowWidth, Colour boxColour);

    // Seeks to the IN point, and says so, when the player has passed the OUT point.
    bool jumpBackIfPastOut();
    // The same at the end of the song, which lies past any OUT point: the song may end between two looks at
    // its position, and a loop whose OUT is at the end would never pass it.
    bool jumpBackAtEnd();

private:
    static constexpr int NO_IN_POINT = -1;
    static constexpr int NO_OUT_POINT = 0;

    struct Box {
        DisplayObject* frame;
        Label* time;
    };

    Box addBox(const QString& caption, double left, Colour colour);
    void toggleLooping();
    void onInTouch(const Touch& touch);
    void onOutTouch(const Touch& touch);
    int nudged(int point, const Touch& touch) const;
    int playerPosition() const { return static_cast<int>(_player.currentTrackPosMilliseconds()); }
    // 0 when it is not known.
    int storedLength() const { return _player.currentTrack()->trackLengthSeconds * 1000; }
    void refresh();

    MusicPlayer& _player;
    bool _looping = false;
    // Milliseconds
    int _inPoint = NO_IN_POINT;
    int _outPoint = NO_OUT_POINT;

    PictureButton* _loopButton;
    Box _inBox;
    Box _outBox;
};

} // namespace tessary
