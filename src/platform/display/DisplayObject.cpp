#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayStage.h"

#include <cmath>

namespace tessary {
namespace {

struct Accessors {
    double (QQuickItem::*get)() const;
    void (QQuickItem::*set)(double);
};

Accessors accessorsOf(DisplayObject::Property property) {
    using enum DisplayObject::Property;
    switch (property) {
    case X:
        return {&QQuickItem::x, &QQuickItem::setX};
    case Y:
        return {&QQuickItem::y, &QQuickItem::setY};
    case Alpha:
        return {&QQuickItem::opacity, &QQuickItem::setOpacity};
    case Scale:
        return {&QQuickItem::scale, &QQuickItem::setScale};
    case Colour:
        break;
    }
    throw std::logic_error("A colour is tweened with tweenColour");
}

} // namespace

void DisplayObject::addChild(DisplayObject* child) {
    child->setParentItem(this);
    child->bringToFront();
}

void DisplayObject::bringToFront() {
    const QQuickItem* top = parentItem() ? parentItem()->childItems().constLast() : this;
    if (top != this)
        stackAfter(top);
}

void DisplayObject::dispose() {
    if (isDisposed())
        return;
    silence();
    removeFromParent();
    DisplayStage::current().destroyLater(this);
}

void DisplayObject::silence() {
    onDisposed();
    endLifetime();
    for (auto& [property, tween] : _tweens)
        tween.stop();

    for (QObject* child : QObjectList(children())) {
        if (auto* part = dynamic_cast<DisplayObject*>(child); part && !part->isDisposed()) {
            part->silence();
            // It may be shown somewhere else.
            if (part->parentItem() != this)
                part->removeFromParent();
        }
    }
}

DisplayObject* DisplayObject::parentObject() const {
    return dynamic_cast<DisplayObject*>(parentItem());
}

bool DisplayObject::isAncestorOf(const DisplayObject* object) const {
    return object == this || QQuickItem::isAncestorOf(object);
}

QPointF DisplayObject::toStage(QPointF local) const {
    return mapToItem(&DisplayStage::current(), local);
}

QPointF DisplayObject::fromStage(QPointF onStage) const {
    return mapFromItem(&DisplayStage::current(), onStage);
}

DisplayObject* DisplayObject::hitTest(QPointF local) {
    if (!isVisible() || !_touchable || (clip() && !contains(local)))
        return nullptr;
    const QList<QQuickItem*> children = childItems();
    for (auto item = children.rbegin(); item != children.rend(); ++item) {
        auto* child = dynamic_cast<DisplayObject*>(*item);
        if (DisplayObject* hit = child ? child->hitTest(mapToItem(child, local)) : nullptr)
            return hit;
    }
    return isSolid() && contains(local) ? this : nullptr;
}

void DisplayObject::tweenTo(Property property, double value, Motion motion) {
    const Accessors access = accessorsOf(property);
    const double from = (this->*access.get)();
    tweenOf(property).start(std::move(motion), [=, this](double progress) {
        (this->*access.set)(std::lerp(from, value, progress));
    });
}

void DisplayObject::stopTween(Property property) {
    if (isTweening(property))
        tweenOf(property).stop();
}

bool DisplayObject::isTweening(Property property) const {
    const auto found = _tweens.find(property);
    return found != _tweens.end() && found->second.running();
}

void DisplayObject::fadeOutAndDispose(Motion motion) {
    setTouchable(false);
    motion.onComplete = {this, &DisplayObject::dispose};
    tweenTo(Property::Alpha, 0, std::move(motion));
}

void DisplayObject::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (isDisposed())
        return;
    if (change == ItemVisibleHasChanged)
        onVisibilityChanged();
    else if (change == ItemEnabledHasChanged)
        onEnabledChanged();
}

void DisplayObject::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        onResized();
}

TouchArea::TouchArea(const QRectF& area) {
    setPosition(area.topLeft());
    setSize(area.size());
}

} // namespace tessary
