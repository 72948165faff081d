// Touches and types on the app's window, the way the mouse and the keyboard do.
#pragma once

#include "platform/display/StageWindow.h"

namespace tessary {

// Points are stage pixels.
class Hand {
public:
    // Runs the app for that long, on whichever clock it has.
    using Wait = std::function<void(Duration)>;

    Hand(StageWindow& window, Wait wait) : _window(window), _wait(std::move(wait)) {}

    bool isDown() const { return _position.has_value(); }
    void press(QPointF point);
    void move(QPointF point);
    void release();
    void tap(QPointF point);
    void drag(QPointF from, QPointF to, Duration duration);

    // Replaces the text of the input that has the focus; false when none has.
    bool type(const QString& text);

private:
    void sendMouse(QEvent::Type type, QPointF point);
    void sendKey(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});

    StageWindow& _window;
    Wait _wait;
    std::optional<QPointF> _position;
};

} // namespace tessary
