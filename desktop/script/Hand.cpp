/*
 * Makes mouse and key events and sends them straight to the window. `_position` is set while the
 * finger is down, and gestures are built from press, move and release with waits between them,
 * during which the app runs.
 */
#include "desktop/script/Hand.h"

#include <QCoreApplication>

namespace tessary {
namespace {

constexpr Duration TAP_TIME = 40ms;
// A touch screen reports about once a frame.
constexpr Duration REPORT_INTERVAL = 16ms;

} // namespace

void Hand::press(QPointF point) {
    _position = point;
    sendMouse(QEvent::MouseButtonPress, point);
}

void Hand::move(QPointF point) {
    _position = point;
    sendMouse(QEvent::MouseMove, point);
}

void Hand::release() {
    // The position is cleared before the event is sent, so that the release reports no button as
    // held. Without a press before it, `value` throws.
    sendMouse(QEvent::MouseButtonRelease, std::exchange(_position, std::nullopt).value());
}

void Hand::tap(QPointF point) {
    press(point);
    _wait(TAP_TIME);
    release();
}

void Hand::drag(QPointF from, QPointF to, Duration duration) {
    // A drag of 100 ms takes 6 steps, 100 / 16 rounded down. One shorter than 16 ms still takes
    // one step, so the finger always reaches `to`.
    const auto steps = std::max<Duration::rep>(1, duration / REPORT_INTERVAL);
    press(from);
    for (Duration::rep step = 1; step <= steps; ++step) {
        _wait(duration / steps);
        move(from + (to - from) * static_cast<double>(step) / static_cast<double>(steps));
    }
    release();
}

bool Hand::type(const QString& text) {
    const QQuickItem* focused = _window.activeFocusItem();
    if (!focused || !focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        return false;
    // Selecting all and deleting comes first, so an empty text just clears the input.
    sendKey(Qt::Key_A, Qt::ControlModifier);
    sendKey(Qt::Key_Backspace);
    if (!text.isEmpty())
        sendKey(Qt::Key_unknown, {}, text);
    return true;
}

void Hand::sendMouse(QEvent::Type type, QPointF point) {
    const QPointF inWindow = _window.stage().mapToScene(point);
    // No button causes a move, but the one held down is still reported.
    QMouseEvent event(type, inWindow, _window.mapToGlobal(inWindow),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      isDown() ? Qt::LeftButton : Qt::NoButton, {});
    QCoreApplication::sendEvent(&_window, &event);
}

void Hand::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&_window, &event);
    }
}

} // namespace tessary
