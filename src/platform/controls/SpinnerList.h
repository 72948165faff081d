// A horizontal list that shows one item to a page, wraps around at its ends and always rests on a page.
#pragma once

#include "platform/controls/Scroller.h"

namespace tessary {

class SpinnerView : public Scroller {
public:
    // The user's scroll has come to rest, and its page is now the selected one.
    static constexpr EventType<> SCROLL_COMPLETE{"scrollComplete"};

    SpinnerView(const QRectF& area, double pageWidth) : Scroller(Qt::Horizontal, area, pageWidth) {}

    // Shows that page at once. Selecting the selected page again leaves a swipe that is under way alone.
    void setSelectedIndex(int index);
    // The share of its speed that a throw keeps each millisecond.
    void setDecelerationRate(double rate) { _decelerationRate = rate; }

private:
    std::optional<int> itemAt(int place) const override;
    void released(double velocity) override;
    void restOn(int page);

    double _decelerationRate = 0.998;
};

template <class Renderer>
using SpinnerList = ItemsIn<Renderer, SpinnerView>;

} // namespace tessary
