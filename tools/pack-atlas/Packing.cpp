/*
 * Packs rectangles into a small sheet by trying one sheet width after another. packWithin() places
 * them greedily for a given width, and pack() keeps the result with the least area.
 */
#include "Packing.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace tessary {
namespace {

// Moves each rectangle, the tallest first, as far up as the ones before it allow.
Packing packWithin(std::span<const QSize> sizes, int gap, int width) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](size_t index) { return sizes[index].height(); });

    Packing packing{.sheet = {0, 0}, .places = std::vector<QRect>(sizes.size())};
    // The extra columns hold the gap to the right of a rectangle that touches the sheet's edge.
    std::vector<int> firstFreeRow(width + gap);
    std::vector<int> leftEdges{0};
    for (const size_t index : order) {
        const QSize size = sizes[index];
        const int columns = size.width() + gap;
        QPoint best(0, std::numeric_limits<int>::max());
        for (const int x : leftEdges) {
            // The edge at 0 always passes, since no rectangle is wider than the width.
            if (x + size.width() > width)
                continue;
            const int y = *std::max_element(firstFreeRow.begin() + x, firstFreeRow.begin() + x + columns);
            if (y < best.y())
                best = {x, y};
        }
        // With a gap of 2, a 10 by 5 rectangle at (0, 0) sets columns 0 to 11 to row 7 and offers
        // 12 as a left edge.
        std::fill_n(firstFreeRow.begin() + best.x(), columns, best.y() + size.height() + gap);
        leftEdges.push_back(best.x() + columns);
        packing.places[index] = {best, size};
        packing.sheet = packing.sheet.expandedTo(QSize(best.x(), best.y()) + size);
    }
    return packing;
}

int area(QSize size) {
    return size.width() * size.height();
}

} // namespace

// Needs at least one size. If no width up to maxSide gives a sheet that is low enough, the places
// come back empty. On equal areas the narrower attempt stays.
Packing pack(std::span<const QSize> sizes, int gap, int maxSide) {
    constexpr int WIDTH_STEP = 8;
    Packing best;
    const int widest = std::ranges::max(sizes, {}, &QSize::width).width();
    for (int width = widest; width <= maxSide; width += WIDTH_STEP) {
        Packing packing = packWithin(sizes, gap, width);
        if (packing.sheet.height() <= maxSide &&
            (best.places.empty() || area(packing.sheet) < area(best.sheet)))
            best = std::move(packing);
    }
    return best;
}

} // namespace tessary
