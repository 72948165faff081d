// One report of one finger, or of the mouse with its button down.
#pragma once

#include "platform/time/Clock.h"

#include <QLineF>
#include <QPointF>

namespace tessary {

class DisplayObject;

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    // The touch is over without the finger lifting: a list took it to scroll, or the app left the screen.
    Cancelled,
};

// Every report of a touch goes to the object that it began on, and bubbles up from there.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    DisplayObject* target = nullptr;
    // In stage coordinates.
    QPointF position;
    QPointF previousPosition;
    QPointF startPosition;
    TimePoint startTime;

    bool began() const { return phase == TouchPhase::Began; }
    bool moved() const { return phase == TouchPhase::Moved; }
    bool ended() const { return phase == TouchPhase::Ended; }
    bool isOver() const { return ended() || phase == TouchPhase::Cancelled; }

    QPointF movement() const { return position - previousPosition; }
    QPointF travel() const { return position - startPosition; }
    double distance() const { return QLineF(startPosition, position).length(); }
    Duration age() const { return Clock::now() - startTime; }

    void stopPropagation() const { stopped = true; }
    bool propagationStopped() const { return stopped; }

    mutable bool stopped = false;
};

} // namespace tessary
