// The top of the display list: as large as the phone's screen, and where touches find their targets.
#pragma once

#include "platform/Current.h"
#include "platform/display/DisplayObject.h"

#include <thread>

class QQmlComponent;
class QQmlEngine;

namespace tessary {

class DisplayStage final : public DisplayObject, public Current<DisplayStage> {
public:
    explicit DisplayStage(QSize size);
    ~DisplayStage() override;

    // A stopped stage draws nothing and takes no touches; those in progress are cancelled.
    void start();
    void stop();
    bool isStarted() const { return _started; }

    // Reports that belong to no touch in progress are ignored.
    void processTouch(int id, TouchPhase phase, QPointF position);
    void cancelTouches();
    // Those that began on the object or inside it.
    void cancelTouchesOn(const DisplayObject& object);
    // Gives the rest of a touch to an ancestor of its target. What lies between hears it as cancelled.
    void captureTouch(int id, DisplayObject& ancestor);
    int touchCountOn(const DisplayObject& object) const;

    // Makes the item that one line of QML describes, as a child of `parent`.
    QQuickItem* createQmlItem(const char* qml, QQuickItem& parent);
    void destroyLater(DisplayObject* object);
    // Only where no handler of theirs can be running.
    void destroyDisposed();

private:
    struct ActiveTouch {
        Touch touch;
        DisplayPtr<DisplayObject> target;
    };

    bool isSolid() const override { return true; }
    void beginTouch(int id, QPointF position);

    bool _started = false;
    std::map<int, ActiveTouch> _touches;
    std::unique_ptr<QQmlEngine> _engine;
    std::map<std::string_view, QQmlComponent*> _components;
    std::vector<std::unique_ptr<DisplayObject>> _disposed;
    // The first stage's, until its engine is made.
    std::jthread _typeRegistration;
};

} // namespace tessary
