/*
 * Turns touches into motion of a strip, and that motion into poses of tiles. onTouch() passes
 * drags, taps and releases to `_motion`, whose MOVED event comes back to simpleRedraw(); there a
 * fixed pool of tiles is matched to the names anew and the field hears what is in the middle. When
 * the motion reports a choice, the spinner fades out first and then tells the field that it has
 * closed.
 */
#include "screens/UI/CoverFlow.h"

#include "platform/controls/Alert.h"
#include "platform/display/DisplayStage.h"

#include <cmath>

namespace tessary {
namespace {

constexpr int VERTICAL_TILE_COUNT = 5;
constexpr int HORIZONTAL_TILE_COUNT = 3;
constexpr Duration MIN_TOUCH_TIME_MS = 10ms;
constexpr Duration MAX_TAP_TIME_MS = 250ms;
constexpr double MAX_TAP_MOVEMENT = 20;
constexpr Duration FADE_DURATION = 250ms;

bool isTap(const Touch& touch) {
    return touch.age() < MAX_TAP_TIME_MS && std::abs(touch.travel().x()) < MAX_TAP_MOVEMENT &&
           std::abs(touch.travel().y()) < MAX_TAP_MOVEMENT;
}

} // namespace

// `_motion` reads the size of `_data`, so `_data` must be declared before it. The tile length is
// the one along the axis of movement.
CoverFlow::CoverFlow(QStringList names, int startIndex, const CoverFlowLook& look, CoverFlowListener& field)
    : _data(std::move(names)),
      _look(look),
      _field(field),
      _motion({static_cast<int>(_data.size()), look.isVertical ? VERTICAL_TILE_COUNT : HORIZONTAL_TILE_COUNT,
               look.nonLooping, startIndex},
              look.isVertical ? look.size.height() : look.size.width()) {
    const int tiles = _motion.strip().poolSize();
    setWidth(look.size.width() * (look.isVertical ? 1 : tiles));
    setHeight(look.size.height() * (look.isVertical ? tiles : 1));
    setVisible(false);
    for (int tile = 0; tile < tiles; ++tile)
        _tiles.push_back(addChild<CoverFlowTile>(look));

    addEventListener(TOUCH, this, &CoverFlow::onTouch);
    _motion.addEventListener(CoverFlowMotion::MOVED, this, &CoverFlow::simpleRedraw);
    _motion.addEventListener(CoverFlowMotion::REPOSITIONED, this, [this] { _field.spinnerRepositioned(); });
    _motion.addEventListener(CoverFlowMotion::CHOSEN, this, [this] {
        tweenTo(Property::Alpha, 0,
                {.duration = FADE_DURATION, .onComplete = {this, &CoverFlow::closeSpinner}});
    });
}

void CoverFlow::init(QPointF centre) {
    // The tiles' cells lie half a tile further along the axis than the spinner's area.
    const QSizeF half = _look.size / 2;
    // With seven tiles, the middle one rests with its centre at 4.0 tile lengths while the area's
    // centre is at 3.5.
    centreOn(centre - (_look.isVertical ? QPointF(0, half.height()) : QPointF(half.width(), 0)));

    DisplayStage& stage = DisplayStage::current();
    stage.addChild(this);
    const QList<QQuickItem*> layers = stage.childItems();
    const auto alert =
        std::ranges::find_if(layers, [](QQuickItem* layer) { return dynamic_cast<Alert*>(layer); });
    if (alert != layers.end())
        stackBefore(*alert);
}

void CoverFlow::onTouch(const Touch& touch) {
    touch.stopPropagation();
    if (touch.began() && !_touchId) {
        _touchId = touch.id;
        // A new finger also takes back a choice that is already fading out: it stops the timers
        // and the fade and makes the tiles opaque again.
        _motion.hold();
        stopTween(Property::Alpha);
        setOpacity(1);
    }
    if (touch.id != _touchId)
        return;

    if (touch.isOver()) {
        // Cleared ahead of release(), so that isTurning() no longer counts this finger when the
        // field is told of what follows.
        _touchId.reset();
        release(touch);
    } else if (touch.moved() && (isVisible() || touch.age() > MIN_TOUCH_TIME_MS)) {
        _motion.drag(_look.isVertical ? touch.movement().y() : touch.movement().x());
        _field.spinnerDragged();
    }
}

void CoverFlow::release(const Touch& touch) {
    if (!touch.ended()) {
        _field.abortSpinner();
    } else if (isVisible() && isTap(touch)) {
        // The position in `_tiles` is the strip's tile number, because the pool was filled in that
        // order. A tap that hits no tile snaps to the nearest item.
        const auto tapped = std::ranges::find_if(
            _tiles, [&](CoverFlowTile* tile) { return tile->containsPoint(touch.position); });
        if (tapped == _tiles.end())
            _motion.reposition();
        else
            _motion.repositionToTargetIndex(static_cast<int>(tapped - _tiles.begin()));
    } else if (isVisible() || touch.age() >= MIN_TOUCH_TIME_MS) {
        _motion.release();
    }
}

void CoverFlow::simpleRedraw() {
    const CoverFlowStrip& strip = _motion.strip();
    for (int tile = 0; tile < strip.poolSize(); ++tile) {
        _tiles[tile]->setDisplayName(_data[strip.itemOf(tile)]);
        _tiles[tile]->takePose(strip.poseOf(tile));
    }
    setVisible(true);
    _field.spinnerTurned(selectedDataIndex());
}

} // namespace tessary
