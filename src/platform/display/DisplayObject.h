// The base of everything on the screen, and by itself a plain container: the display list's sprite.
#pragma once

#include "platform/display/Touch.h"
#include "platform/display/Tween.h"
#include "platform/events/EventDispatcher.h"

#include <QQuickItem>

namespace tessary {

// A text or an atlas picture as the user sees it, with its bounds in the object's coordinates.
struct Appearance {
    enum class Kind { Text, Picture };

    Kind kind;
    QString name;
    QRectF bounds;
};

// An object belongs to whoever made it, with `addChild<T>` or `own<T>`, wherever it is shown, and goes when
// it or its owner is disposed. Position, size, opacity, visibility and `enabled` are QQuickItem's.
class DisplayObject : public QQuickItem, public EventDispatcher {
public:
    static constexpr EventType<Touch> TOUCH{"touch"};

    enum class Property { X, Y, Alpha, Scale, Colour };

    // Makes an object that belongs to this one and shows it here, on top.
    template <class T, class... Args>
    T* addChild(Args&&... args) {
        T* child = own<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    // Makes an object that belongs to this one and is not shown anywhere yet.
    template <class T, class... Args>
    T* own(Args&&... args) {
        auto* part = new T(std::forward<Args>(args)...);
        static_cast<QObject*>(part)->setParent(this);
        return part;
    }

    // Shows an existing object here, on top. Its owner stays the same.
    void addChild(DisplayObject* child);
    void removeFromParent() { setParentItem(nullptr); }
    void bringToFront();
    // Takes the object off the screen and silences it at once; it is destroyed when the current handler has
    // returned, so an object may dispose of itself.
    void dispose();
    bool isDisposed() const { return lifetime().expired(); }

    DisplayObject* parentObject() const;
    // True for this object too.
    bool isAncestorOf(const DisplayObject* object) const;

    void moveTo(double left, double top) { setPosition({left, top}); }
    void centreOn(QPointF point) { moveTo(point.x() - width() / 2, point.y() - height() / 2); }
    QRectF bounds() const { return {position(), size()}; }
    double right() const { return x() + width(); }
    double bottom() const { return y() + height(); }
    QPointF toStage(QPointF local) const;
    QPointF fromStage(QPointF onStage) const;
    bool containsStagePoint(QPointF onStage) const { return contains(fromStage(onStage)); }

    // An object that is not touchable lets touches through, with all its children. Opacity plays no part.
    void setTouchable(bool touchable) { _touchable = touchable; }
    // The topmost object under a point in this one's coordinates.
    DisplayObject* hitTest(QPointF local);

    // A new tween of a property replaces one that is still running.
    void tweenTo(Property property, double value, Motion motion);
    void stopTween(Property property);
    bool isTweening(Property property) const;
    // Takes no more touches, fades to nothing and is disposed.
    void fadeOutAndDispose(Motion motion);

    virtual std::optional<Appearance> appearance() const { return std::nullopt; }

protected:
    // Whether a touch inside the bounds lands on this object. A container is only hit through its children.
    virtual bool isSolid() const { return false; }
    // Hooks for when this object or one of its ancestors was shown, hidden, enabled or disabled.
    virtual void onVisibilityChanged() {}
    virtual void onEnabledChanged() {}
    virtual void onResized() {}
    virtual void onDisposed() {}

    Tween& tweenOf(Property property) { return _tweens[property]; }

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    EventDispatcher* eventParent() const override { return parentObject(); }
    void silence();

    bool _touchable = true;
    std::map<Property, Tween> _tweens;
};

// An invisible rectangle that takes touches.
class TouchArea : public DisplayObject {
public:
    explicit TouchArea(const QRectF& area);

private:
    bool isSolid() const override { return true; }
};

// A pointer to a display object that may be disposed meanwhile; it is null from then on.
template <class T>
class DisplayPtr {
public:
    DisplayPtr() = default;
    DisplayPtr(T* object) : _object(object), _lifetime(object ? object->lifetime() : Lifetime()) {}

    T* get() const { return _lifetime.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

} // namespace tessary
