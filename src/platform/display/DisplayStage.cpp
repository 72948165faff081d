#include "platform/display/DisplayStage.h"

#include "platform/events/EventLoop.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <mutex>

namespace tessary {
namespace {

// The first import of Qt Quick in the process registers all of its types, which takes about as long as
// building the screens. Any thread may do it, and the registry is shared, so an engine of its own does it
// meanwhile.
void registerQuickTypes() {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem {}", {});
}

} // namespace

DisplayStage::DisplayStage(QSize size) {
    static std::once_flag registration;
    std::call_once(registration, [this] { _typeRegistration = std::jthread(registerQuickTypes); });
    setSize(size);
    setTransformOrigin(TopLeft);
}

DisplayStage::~DisplayStage() {
    // The objects go while the stage, and the engine that made their texts, are still whole.
    for (QObject* child : QObjectList(children())) {
        if (auto* object = dynamic_cast<DisplayObject*>(child))
            object->dispose();
    }
    destroyDisposed();
}

void DisplayStage::start() {
    _started = true;
    if (window())
        window()->requestUpdate();
}

void DisplayStage::stop() {
    cancelTouches();
    _started = false;
}

void DisplayStage::processTouch(int id, TouchPhase phase, QPointF position) {
    if (_started && phase == TouchPhase::Began && !_touches.contains(id))
        beginTouch(id, position);
    const auto found = _touches.find(id);
    if (found == _touches.end())
        return;

    Touch& known = found->second.touch;
    if (phase == TouchPhase::Moved && position == known.position)
        return;
    known.phase = phase;
    known.previousPosition = std::exchange(known.position, position);
    known.target = found->second.target.get();

    const Touch touch = known;
    if (touch.target)
        runGuarded([&] { touch.target->bubbleEvent(TOUCH, touch); });
    if (touch.isOver())
        _touches.erase(id);
}

void DisplayStage::beginTouch(int id, QPointF position) {
    DisplayObject* target = hitTest(position);
    _touches[id] = {{.id = id, .position = position, .startPosition = position, .startTime = Clock::now()},
                    target};

    // A touch anywhere else puts the keyboard away.
    QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    if (focused && focused != window()->contentItem() && focused->parentItem() != target)
        focused->setFocus(false);
}

void DisplayStage::cancelTouches() {
    for (const auto& [id, active] : std::map(_touches))
        processTouch(id, TouchPhase::Cancelled, active.touch.position);
}

void DisplayStage::cancelTouchesOn(const DisplayObject& object) {
    for (const auto& [id, active] : std::map(_touches)) {
        if (!active.touch.isOver() && object.isAncestorOf(active.target.get()))
            processTouch(id, TouchPhase::Cancelled, active.touch.position);
    }
}

void DisplayStage::captureTouch(int id, DisplayObject& ancestor) {
    const auto found = _touches.find(id);
    if (found == _touches.end())
        return;
    Touch cancelled = found->second.touch;
    cancelled.phase = TouchPhase::Cancelled;
    DisplayObject* loser = std::exchange(found->second.target, &ancestor).get();
    for (; loser && loser != &ancestor; loser = loser->parentObject())
        loser->dispatchEvent(TOUCH, cancelled);
}

int DisplayStage::touchCountOn(const DisplayObject& object) const {
    return static_cast<int>(std::ranges::count_if(
        _touches, [&](const auto& entry) { return object.isAncestorOf(entry.second.target.get()); }));
}

QQuickItem* DisplayStage::createQmlItem(const char* qml, QQuickItem& parent) {
    if (!_engine) {
        if (_typeRegistration.joinable())
            _typeRegistration.join();
        _engine = std::make_unique<QQmlEngine>();
    }
    QQmlComponent*& component = _components[qml];
    if (!component) {
        component = new QQmlComponent(_engine.get(), _engine.get());
        component->setData(QByteArray("import QtQuick\n") + qml, {});
    }

    auto* item = qobject_cast<QQuickItem*>(component->create());
    if (!item)
        qFatal("Qt Quick is not usable: %s", qUtf8Printable(component->errorString()));
    item->setParent(&parent);
    item->setParentItem(&parent);
    return item;
}

void DisplayStage::destroyLater(DisplayObject* object) {
    object->setParent(nullptr);
    _disposed.emplace_back(object);
    if (_disposed.size() == 1)
        post({this, &DisplayStage::destroyDisposed});
}

void DisplayStage::destroyDisposed() {
    while (!_disposed.empty())
        std::exchange(_disposed, {});
}

} // namespace tessary
