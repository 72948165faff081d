// Up to three fingers that touch the screen at random, and mostly where there is something to touch.
#pragma once

#include "tests/soak/Dice.h"
#include "tests/soak/SoakedApp.h"

#include <typeindex>

namespace tessary::test {

class Fingers {
public:
    Fingers(SoakedApp& app, Dice& dice) : _it(app), _dice(dice) {}

    // A tap, a drag, a hold, a few steps of several fingers at once, some typing, or the way to a screen.
    // Fingers may stay down.
    void makeGesture();
    void liftAll();

    int touchCount() const { return _touchCount; }
    // How many touches began inside an object of that class. A side panel counts while it is out.
    int touchesOn(const QByteArray& className) const;

private:
    static constexpr int FINGER_COUNT = 3;

    QPointF pickPoint();
    QPointF pickMovement();
    void press(int finger, QPointF point);
    void move(int finger, QPointF movement);
    void lift(int finger);

    void tap(QPointF point, Duration held);
    void drag(QPointF from, QPointF movement, Duration heldFirst);
    void scramble();
    void type(const QString& text);
    void followWay();
    void takeStep(const QString& step);

    SoakedApp& _it;
    Dice& _dice;
    std::array<std::optional<QPointF>, FINGER_COUNT> _down;
    int _touchCount = 0;
    std::map<std::type_index, int> _touchesByClass;
};

} // namespace tessary::test
