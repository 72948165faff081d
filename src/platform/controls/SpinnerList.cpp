#include "platform/controls/SpinnerList.h"

#include <cmath>

namespace tessary {
namespace {

// From this speed on, in pixels a millisecond, even a short swipe turns the page.
constexpr double FLICK_SPEED = 0.3;
constexpr Duration SETTLING = 250ms;

} // namespace

void SpinnerView::setSelectedIndex(int index) {
    if (index == selectedIndex())
        return;
    jumpTo(std::max(index, 0) * itemLength());
    select(index);
}

std::optional<int> SpinnerView::itemAt(int place) const {
    const int count = itemCount();
    return count > 0 ? std::optional((place % count + count) % count) : std::nullopt;
}

void SpinnerView::released(double velocity) {
    const double pages = scrollPosition() / itemLength();
    double page = std::round(pages - velocity / std::log(_decelerationRate) / itemLength());
    if (velocity >= FLICK_SPEED)
        page = std::max(page, std::ceil(pages));
    else if (velocity <= -FLICK_SPEED)
        page = std::min(page, std::floor(pages));
    glideTo(page * itemLength(),
            {SETTLING, Easing::easeOut, {this, [this, page] { restOn(static_cast<int>(page)); }}});
}

void SpinnerView::restOn(int page) {
    select(itemAt(page).value_or(-1));
    dispatchEvent(SCROLL_COMPLETE);
}

} // namespace tessary
