/*
 * Checks the corner at which each numbered slot of a control grid is placed, for one to six
 * controls and areas of different heights.
 */
#include "screens/UI/ControlGridLayout.h"

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

TEST(ControlGridLayout, SpreadsTheControlsWithEqualGaps) {
    // Slots count from 1, and one beyond the count gets the last place. Six controls in a height
    // of 700 stand in two columns and three rows: (500 - 200) / 3 and (700 - 300) / 4 both give
    // gaps of 100, so slot 5 is at 10 + 100 and 20 + 3 * 100 + 2 * 100. A height of 260 is too
    // small for three rows, and the gap stays at 0.
    const struct {
        int count;
        int slot;
        double areaHeight;
        QPointF expected;
    } cases[] = {
        {1, 1, 700, {210, 320}}, {1, 4, 700, {210, 320}}, {2, 1, 700, {110, 320}}, {2, 2, 700, {310, 320}},
        {2, 5, 700, {310, 320}}, {3, 2, 700, {210, 320}}, {3, 3, 700, {210, 520}}, {4, 3, 500, {110, 320}},
        {5, 4, 700, {310, 320}}, {5, 5, 700, {210, 520}}, {6, 5, 700, {110, 520}}, {6, 6, 700, {310, 520}},
        {6, 1, 260, {110, 20}},
    };
    for (const auto& [count, slot, areaHeight, expected] : cases) {
        EXPECT_EQ(ControlGridLayout::positionOf(slot, count, {100, 100}, {10, 20, 500, areaHeight}), expected)
            << slot << " of " << count;
    }
}

} // namespace
} // namespace tessary::test
