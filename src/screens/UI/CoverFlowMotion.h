// How a spinner's strip moves: under a finger, in a fling, snapping to an item, and waiting to close.
#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/time/Timer.h"
#include "screens/UI/CoverFlowStrip.h"

namespace tessary {

class CoverFlowMotion : public EventDispatcher {
public:
    static constexpr EventType<> MOVED{"moved"};
    // A snap has ended.
    static constexpr EventType<> REPOSITIONED{"repositioned"};
    // The choice stands: a tapped tile has reached the middle, or the strip has been left alone.
    static constexpr EventType<> CHOSEN{"chosen"};

    CoverFlowMotion(const CoverFlowStrip& strip, double tileLength)
        : _strip(strip), _tileLength(tileLength) {}

    const CoverFlowStrip& strip() const { return _strip; }
    // In a fling or on its way to a tapped tile, the item in the middle is only passing by.
    bool isTurning() const { return _spinTimer.running() || (_snapTimer.running() && _snap.toTappedTile); }

    // Stops where it is, and waits for nothing.
    void hold();
    // In pixels.
    void drag(double step);
    // Flings if the drag's last step was fast, else snaps.
    void release();
    // Snaps to the nearest item.
    void reposition();
    void repositionToTargetIndex(int tile);

private:
    struct Snap {
        int target = 0;
        double step = 0;
        bool toTappedTile = false;
    };

    void startSnap(int target, bool toTappedTile);
    void spinTick();
    void snapTick();
    void timeOut() { dispatchEvent(CHOSEN); }
    void moveTo(double offset);

    CoverFlowStrip _strip;
    double _tileLength;
    // Pixels a second.
    double _speed = 0;
    // Of the fling or the snap that is under way.
    int _ticks = 0;
    Snap _snap;
    // The first snap sets the pace of all that follow.
    std::optional<Duration> _snapInterval;
    Timer _spinTimer{this, &CoverFlowMotion::spinTick};
    Timer _snapTimer{this, &CoverFlowMotion::snapTick};
    Timer _idleTimer{this, &CoverFlowMotion::timeOut};
};

} // namespace tessary
