// The window that shows the stage, scaled evenly to fit, and turns fingers and the mouse into its touches.
#pragma once

#include "platform/display/DisplayStage.h"
#include "platform/runtime/Runtime.h"

#include <QQuickWindow>

namespace tessary {

class StageWindow final : public QQuickWindow, public EventDispatcher {
public:
    // The user wants the window closed. It stays open until the app has exited.
    static constexpr EventType<> CLOSE_REQUESTED{"closeRequested"};
    static constexpr EventType<Cancelable> CLOSING{"closing"};

    explicit StageWindow(QSize stageSize);

    DisplayStage& stage() { return _stage; }
    // The stage at its own size, however large the window is.
    QImage grabStage();

protected:
    bool event(QEvent* event) override;

private:
    void fitStage();
    void handleMouse(const QMouseEvent& event);
    void handleTouches(const QTouchEvent& event);

    DisplayStage _stage;
};

} // namespace tessary
