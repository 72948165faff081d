// A vertical list with kinetic scrolling, which stretches a little at its ends.
#pragma once

#include "platform/controls/Scroller.h"
#include "platform/controls/Theme.h"

namespace tessary {

class ListView : public Scroller {
public:
    ListView(const QRectF& area, double rowHeight) : Scroller(Qt::Vertical, area, rowHeight) {}

    // Gives the list the background of that style. Call it before there are items.
    void setStyleName(StyleName style);
    void setSelectedIndex(int index) { select(index); }
    // Brings the row as near to the middle as the ends allow.
    void scrollToDisplayIndex(int index, Duration duration = {});

protected:
    void itemsChanged() override;

private:
    std::optional<int> itemAt(int place) const override;
    double dragged(double position) const override;
    void released(double velocity) override;
    double withinEnds(double position) const;
};

template <class Renderer>
using List = ItemsIn<Renderer, ListView>;

} // namespace tessary
