/*
 * Turns touches into a scroll position and shows the items around it with a small pool of reused
 * renderers. `onTouch` opens a drag, `follow` moves the content through the subclass's `dragged`,
 * and after the lift its `released` gets the speed and may start a glide. Every move ends in
 * `setScrollPosition`, which lays the items out. Drag and glide exclude each other: starting one
 * ends the other.
 */
#include "platform/controls/Scroller.h"

#include "platform/display/DisplayStage.h"

#include <cmath>

namespace tessary {
namespace {

// A touch that travels this far is a scroll, and no longer a tap on an item.
constexpr double DRAG_THRESHOLD = 10;
// A finger that rests this long before it lifts throws nothing.
constexpr Duration RESTING = 80ms;
// The weight of the latest move in the speed.
constexpr double SMOOTHING = 0.6;

} // namespace

Scroller::Scroller(Qt::Orientation axis, const QRectF& area, double itemLength)
    : _axis(axis), _itemLength(itemLength) {
    setPosition(area.topLeft());
    setSize(area.size());
    setClip(true);
    addEventListener(TOUCH, this, &Scroller::onTouch);
}

void Scroller::itemsChanged() {
    // An item may have changed under the same index, so all items in view are shown again.
    layOut(true);
}

void Scroller::select(int index) {
    if (std::exchange(_selectedIndex, index) != index)
        layOut(false);
}

void Scroller::jumpTo(double position) {
    _drag.reset();
    _glide.stop();
    setScrollPosition(position);
}

void Scroller::glideTo(double position, Motion motion) {
    _drag.reset();
    _glide.start(std::move(motion), [this, from = _position, position](double progress) {
        setScrollPosition(std::lerp(from, position, progress));
    });
}

void Scroller::onTouch(const Touch& touch) {
    if (touch.began() && !_drag && itemCount() > 0) {
        // A touch that catches moving content only stops it.
        _drag = {touch.id, _position, _glide.running(), 0, Clock::now()};
        // This has to come after the drag has noted whether a glide was running.
        _glide.stop();
        if (_drag->scrolling)
            DisplayStage::current().captureTouch(touch.id, *this);
    }
    if (!_drag || _drag->touchId != touch.id)
        return;

    if (touch.moved()) {
        follow(touch);
    } else if (touch.isOver()) {
        // Taken out as a copy, because `released` may call `glideTo` or `jumpTo`, which clear
        // `_drag`.
        const Drag drag = *std::exchange(_drag, std::nullopt);
        if (drag.scrolling)
            released(Clock::now() - drag.lastMove < RESTING ? drag.velocity : 0);
    }
}

void Scroller::follow(const Touch& touch) {
    // The content moves against the finger: -20 pixels in 10 ms is a speed of 2, which lifts a
    // speed of 0 to 1.2. Counting at least 1 ms keeps two moves in quick succession from giving a
    // huge speed.
    const double elapsed = (Clock::now() - std::exchange(_drag->lastMove, Clock::now())) / 1.0ms;
    _drag->velocity =
        std::lerp(_drag->velocity, -along(touch.movement()) / std::max(elapsed, 1.0), SMOOTHING);

    const double travel = along(touch.travel());
    if (!_drag->scrolling && std::abs(travel) < DRAG_THRESHOLD)
        return;
    // Reckoned from where the drag began and not from the last position, so that what `dragged`
    // does to a position isn't applied to its own result.
    setScrollPosition(dragged(_drag->origin - travel));
    if (!std::exchange(_drag->scrolling, true))
        DisplayStage::current().captureTouch(touch.id, *this);
}

void Scroller::setScrollPosition(double position) {
    _position = position;
    layOut(false);
}

void Scroller::layOut(bool showAgain) {
    // One more than fills the view, since an item can be cut at both ends: a view of 300 with
    // items of 70 needs 5 + 1 = 6.
    const int poolSize = static_cast<int>(std::ceil(viewLength() / _itemLength)) + 1;
    _renderers.resize(poolSize);
    // Positions can be negative, and a cast alone would round those towards zero: -10 / 70 has to
    // give place -1, not 0.
    const int first = static_cast<int>(std::floor(_position / _itemLength));
    // Places map to pool slots by a remainder that is made positive: in a pool of 6, place -1
    // takes slot 5.
    for (int place = first; place < first + poolSize; ++place) {
        // A place keeps its renderer for as long as it is in view.
        ItemRenderer*& renderer = _renderers[(place % poolSize + poolSize) % poolSize];
        const double offset = std::round(place * _itemLength - _position);
        // The last place may begin beyond the view. It then gets no item, and its renderer, if
        // there is one, is hidden.
        const std::optional<int> item = offset < viewLength() ? itemAt(place) : std::nullopt;
        if (item && !renderer)
            renderer = createRenderer();
        if (!renderer)
            continue;

        renderer->setVisible(item.has_value());
        renderer->setPosition(_axis == Qt::Horizontal ? QPointF(offset, 0) : QPointF(0, offset));
        // A place without an item is noted as -1, so an item that comes back to it counts as
        // changed and is shown afresh.
        const std::pair state{item.value_or(-1), item == _selectedIndex};
        const bool changed = state != std::pair(renderer->_index, renderer->_selected);
        std::tie(renderer->_index, renderer->_selected) = state;
        if (item && (changed || showAgain))
            showItem(*renderer);
    }
}

} // namespace tessary
