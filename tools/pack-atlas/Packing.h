// Finds places for rectangles on a sheet that is as small as it can make it.
#pragma once

#include <QRect>

#include <span>
#include <vector>

namespace tessary {

struct Packing {
    QSize sheet;
    // In the order of the sizes that were packed.
    std::vector<QRect> places;
};

// Leaves `gap` pixels between neighbours. Gives no places when the sheet would need a side above `maxSide`.
Packing pack(std::span<const QSize> sizes, int gap, int maxSide);

} // namespace tessary
