/*
 * Shows a setting as a column of bars that swell around its level, and turns a finger's movement
 * into a new setting. A drag runs through init(), then setDelta() for each movement, then
 * disposeTemporarily(), which only hides the object so that the next drag can use it again. The
 * setting stays readable after that.
 */
#include "screens/UI/KestraneSlider.h"

#include "core/util/util.h"
#include "platform/display/DisplayStage.h"
#include "screens/ThemeConstants.h"

#include <cmath>

namespace tessary {
namespace {

// Design pixels
constexpr QSizeF BAR_SIZE{140, 30};
constexpr QPointF LABEL_CORNER{-32, -64};

// Screen pixels
constexpr double BAR_OVERLAP = 2;
constexpr QRectF SMALLEST_BOUNDS{0, 0, 140, 209};
// The finger covers the whole range in this much less than the overlay's height.
constexpr double TRAVEL_MARGIN = 32;

constexpr double SMALLEST_BAR = 0.5;
constexpr double FADER_ALPHA = 0.6;
constexpr Duration FADE_IN = 300ms;

} // namespace

KestraneSlider::KestraneSlider()
    : _fader(addChild<Quad>(DisplayStage::current().boundingRect(), BLACK)),
      _overlay(addChild<DisplayObject>()),
      _valueLabel(_overlay->addChild<Label>("", CONTROL_VALUE)) {
    const QRectF shape({}, BAR_SIZE * scaled(1));
    double middle = 0;
    for (RoundedRect*& bar : _bars) {
        bar = _overlay->addChild<RoundedRect>(shape, BLACK, Corners::all(shape.height() / 2));
        bar->centreOn({0, middle});
        middle += shape.height() - BAR_OVERLAP;
    }
    _valueLabel->setPosition(LABEL_CORNER * scaled(1));
    setVisible(false);
}

void KestraneSlider::init(QPointF finger, double setting, const ParameterDefinition& range, Colour colour) {
    _range = range;
    _startSetting = setting;
    showSetting(setting);
    for (RoundedRect* bar : _bars)
        bar->setColour(colour);

    DisplayStage& stage = DisplayStage::current();
    const QRectF own = overlayBounds();
    // Shifts the overlay so that the setting's level meets the finger. With bounds 332 high the
    // travel is 300, so a setting of 0.75 puts the overlay's centre 75 below the finger. The
    // bounds depend on the text and the bars' scales, so showSetting() has to come first.
    const QPointF origin =
        finger + QPointF(0, (own.height() - TRAVEL_MARGIN) * (_setting - 0.5)) - own.center();
    // The overlay's origin isn't its corner, so the limits are corrected by the edges of its
    // bounds.
    _overlay->moveTo(std::round(util::limitValue(origin.x(), -own.left(), stage.width() - own.right())),
                     std::round(util::limitValue(origin.y(), -own.top(), stage.height() - own.bottom())));

    _fader->setOpacity(0);
    _fader->tweenTo(Property::Alpha, FADER_ALPHA, {FADE_IN, Easing::quadraticIn});
    stage.addChild(this);
    setVisible(true);
}

void KestraneSlider::setDelta(QPointF delta) {
    // Moving up gives a positive delta and raises the setting. It is added to the setting at the
    // start of the drag, not to the latest one, because the delta covers the whole movement.
    showSetting(_startSetting + delta.y() / (overlayBounds().height() - TRAVEL_MARGIN));
}

void KestraneSlider::disposeTemporarily() {
    _fader->stopTween(Property::Alpha);
    setVisible(false);
}

void KestraneSlider::showSetting(double setting) {
    _setting = util::limitValue(setting, 0, 1);
    _valueLabel->setText(util::toFixedString(displayValue(), _range.step));
    for (int i = 0; i < BAR_COUNT; ++i) {
        // The top bar stands for 1 and the bottom one for 0.1. At a setting of 0.7 the fourth bar
        // has full size, the top one 0.7, and the bottom one is held at 0.5 instead of 0.4.
        const double level = 1.0 * (BAR_COUNT - i) / BAR_COUNT;
        _bars.at(i)->setScale(std::max(SMALLEST_BAR, 1 - std::abs(_setting - level)));
    }
}

QRectF KestraneSlider::overlayBounds() const {
    return SMALLEST_BOUNDS | _valueLabel->bounds() | _bars.front()->bounds() |
           _bars.back()->mapRectToItem(_overlay, _bars.back()->boundingRect());
}

} // namespace tessary
