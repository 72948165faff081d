#include "platform/controls/List.h"

#include "platform/display/Shapes.h"

#include <cmath>

namespace tessary {
namespace {

// Past an end the content follows the finger by this share, and springs back in this time.
constexpr double ELASTICITY = 0.33;
constexpr Duration SPRING_BACK = 300ms;
// A throw goes as far as it would in this many milliseconds without slowing down.
constexpr double THROW_REACH = 450;
// Pixels a millisecond
constexpr double SLOWEST_THROW = 0.1;
constexpr double FASTEST_THROW = 10;

} // namespace

void ListView::setStyleName(StyleName style) {
    addChild<Quad>(boundingRect(), Theme::current().listBackground(style));
}

void ListView::scrollToDisplayIndex(int index, Duration duration) {
    const double position = withinEnds((index + 0.5) * itemLength() - viewLength() / 2);
    if (duration > 0s)
        glideTo(position, {duration, Easing::easeOut});
    else
        jumpTo(position);
}

void ListView::itemsChanged() {
    Scroller::itemsChanged();
    if (withinEnds(scrollPosition()) != scrollPosition())
        jumpTo(withinEnds(scrollPosition()));
}

std::optional<int> ListView::itemAt(int place) const {
    return place >= 0 && place < itemCount() ? std::optional(place) : std::nullopt;
}

double ListView::dragged(double position) const {
    return std::lerp(withinEnds(position), position, ELASTICITY);
}

void ListView::released(double velocity) {
    const double position = scrollPosition();
    if (withinEnds(position) != position) {
        glideTo(withinEnds(position), {SPRING_BACK, Easing::easeOut});
    } else if (std::abs(velocity) >= SLOWEST_THROW) {
        const double speed = std::clamp(velocity, -FASTEST_THROW, FASTEST_THROW);
        const double target = withinEnds(position + speed * THROW_REACH);
        // A cubic ease-out starts at three times its average speed, which makes it leave at the finger's.
        const auto duration = std::chrono::round<Duration>(3 * (target - position) / speed * 1ms);
        glideTo(target, {duration, Easing::easeOut});
    }
}

double ListView::withinEnds(double position) const {
    return std::clamp(position, 0.0, std::max(0.0, itemCount() * itemLength() - viewLength()));
}

} // namespace tessary
