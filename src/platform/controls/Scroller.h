// The base of the lists: items of one length along one axis, dragged and thrown by a finger.
#pragma once

#include "platform/display/DisplayObject.h"

namespace tessary {

// Draws one item at a time. A subclass names its `Item` type and has `setData(const Item&)`, which is called
// whenever the item, the index or the selection may have changed.
class ItemRenderer : public DisplayObject {
public:
    // A renderer that was tapped bubbles this, with its index.
    static constexpr EventType<int> CHANGE{"change"};

    int index() const { return _index; }
    bool isSelected() const { return _selected; }

private:
    friend class Scroller;

    int _index = -1;
    bool _selected = false;
};

// Only the items in view have renderers, which are reused as others scroll in.
class Scroller : public DisplayObject {
public:
    // -1 for none.
    int selectedIndex() const { return _selectedIndex; }

protected:
    Scroller(Qt::Orientation axis, const QRectF& area, double itemLength);

    virtual int itemCount() const = 0;
    virtual ItemRenderer* createRenderer() = 0;
    virtual void showItem(ItemRenderer& renderer) = 0;
    // The item at the nth place along the axis, if there is one.
    virtual std::optional<int> itemAt(int place) const = 0;
    // Where the content goes when the finger asks for that position.
    virtual double dragged(double position) const { return position; }
    // The finger has left, at that speed in pixels a millisecond.
    virtual void released(double velocity) = 0;

    virtual void itemsChanged();
    void select(int index);

    double itemLength() const { return _itemLength; }
    double viewLength() const { return along({width(), height()}); }
    // How far the content has moved towards the start edge.
    double scrollPosition() const { return _position; }
    // Both end a drag or a glide that is under way.
    void jumpTo(double position);
    void glideTo(double position, Motion motion);

private:
    struct Drag {
        int touchId;
        double origin;
        bool scrolling = false;
        double velocity = 0;
        TimePoint lastMove;
    };

    bool isSolid() const override { return true; }
    double along(QPointF point) const { return _axis == Qt::Horizontal ? point.x() : point.y(); }
    void onTouch(const Touch& touch);
    void follow(const Touch& touch);
    void setScrollPosition(double position);
    void layOut(bool showAgain);

    Qt::Orientation _axis;
    double _itemLength;
    double _position = 0;
    int _selectedIndex = -1;
    std::vector<ItemRenderer*> _renderers;
    std::optional<Drag> _drag;
    Tween _glide;
};

// Gives a kind of scroller its items. Arguments after the item length go to each renderer's constructor;
// wrap references in `std::ref`.
template <class Renderer, class View>
class ItemsIn final : public View {
public:
    using Item = typename Renderer::Item;

    template <class... Args>
    ItemsIn(const QRectF& area, double itemLength, Args... args)
        : View(area, itemLength), _create([=, this] { return this->template addChild<Renderer>(args...); }) {}

    const std::vector<Item>& dataProvider() const { return _items; }

    void setDataProvider(std::vector<Item> items) {
        _items = std::move(items);
        this->itemsChanged();
    }

private:
    int itemCount() const override { return static_cast<int>(_items.size()); }
    ItemRenderer* createRenderer() override { return _create(); }
    void showItem(ItemRenderer& renderer) override {
        static_cast<Renderer&>(renderer).setData(_items[renderer.index()]);
    }

    std::function<Renderer*()> _create;
    std::vector<Item> _items;
};

} // namespace tessary
