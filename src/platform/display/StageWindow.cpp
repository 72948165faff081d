#include "platform/display/StageWindow.h"

#include "platform/events/EventLoop.h"

#include <QEventLoop>
#include <QQuickItemGrabResult>
#include <QThreadPool>

// Qt's painter hands every few rows of a fill to other threads and waits for them, which takes longer than
// the fill, and on a busy machine ten times as long. Qt 6.4 has no switch for that, but it paints in place
// when it believes itself on one of those threads already. So this takes the place of Qt's own function, for
// which the app has no other use.
bool QThreadPool::contains(const QThread*) const {
    return true;
}

namespace tessary {
namespace {

// Fingers count from 0.
constexpr int MOUSE_TOUCH_ID = -2;

void noteUserInput() {
    runGuarded([] { Runtime::current().noteUserInput(); });
}

} // namespace

StageWindow::StageWindow(QSize stageSize) : _stage(stageSize) {
    setColor(Qt::black);
    resize(stageSize);
    _stage.setParentItem(contentItem());
}

QImage StageWindow::grabStage() {
    const QSize stageSize = _stage.size().toSize();
    if (size() * devicePixelRatio() == stageSize || !_stage.isStarted())
        return grabWindow().scaled(stageSize);

    const auto grab = _stage.grabToImage(stageSize);
    if (!grab)
        return {};
    QEventLoop untilReady;
    connect(grab.get(), &QQuickItemGrabResult::ready, &untilReady, &QEventLoop::quit);
    untilReady.exec();
    // What the window's own colour would have filled is transparent here.
    return grab->image().convertedTo(QImage::Format_ARGB32_Premultiplied).convertedTo(QImage::Format_RGB32);
}

bool StageWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        handleMouse(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        handleTouches(*static_cast<QTouchEvent*>(event));
        // Left unaccepted, the touch would come again as a mouse event.
        event->accept();
        return true;
    case QEvent::TouchCancel:
        _stage.cancelTouches();
        return true;
    case QEvent::KeyPress:
        noteUserInput();
        break;
    case QEvent::Resize:
        fitStage();
        break;
    case QEvent::UpdateRequest:
        if (!_stage.isStarted())
            return true;
        break;
    case QEvent::Close:
        event->ignore();
        post({this, [this] { dispatchEvent(CLOSE_REQUESTED); }});
        return true;
    default:
        break;
    }
    return QQuickWindow::event(event);
}

void StageWindow::fitStage() {
    const QSizeF fitted = _stage.size().scaled(size(), Qt::KeepAspectRatio);
    _stage.setScale(fitted.width() / _stage.width());
    _stage.moveTo((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
    // The closed side panels wait just outside the stage.
    _stage.setClip(fitted.toSize() != size());
}

void StageWindow::handleMouse(const QMouseEvent& event) {
    const QPointF position = _stage.mapFromScene(event.position());
    if (event.type() == QEvent::MouseMove) {
        _stage.processTouch(MOUSE_TOUCH_ID, TouchPhase::Moved, position);
    } else if (event.button() == Qt::LeftButton && event.type() != QEvent::MouseButtonDblClick) {
        noteUserInput();
        const bool pressed = event.type() == QEvent::MouseButtonPress;
        _stage.processTouch(MOUSE_TOUCH_ID, pressed ? TouchPhase::Began : TouchPhase::Ended, position);
    }
}

void StageWindow::handleTouches(const QTouchEvent& event) {
    noteUserInput();
    for (const QEventPoint& point : event.points()) {
        TouchPhase phase = TouchPhase::Moved;
        if (point.state() == QEventPoint::Pressed)
            phase = TouchPhase::Began;
        else if (point.state() == QEventPoint::Released)
            phase = TouchPhase::Ended;
        _stage.processTouch(point.id(), phase, _stage.mapFromScene(point.scenePosition()));
    }
}

} // namespace tessary
