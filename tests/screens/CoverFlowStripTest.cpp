/*
 * Checks which items a strip of tiles shows, how each tile is posed, and how far a fling carries
 * it. The strip reuses a fixed pool of tiles in a ring, so the helpers first put them in row
 * order, and the expected values read from the first row to the last. The strip tests are plain
 * arithmetic. The last test also needs the clock, which drives CoverFlowMotion.
 */
#include "screens/UI/CoverFlowMotion.h"
#include "tests/support/PlatformTest.h"

namespace tessary::test {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

// Something of each tile, from the first row to the last.
template <class Of>
auto byRow(const CoverFlowStrip& strip, Of of) {
    // The first row is the tile after the one farthest behind the middle, and the ring wraps at
    // the pool size. With a pool of 7, a middle offset of 3 and middle tile 0, the rows are tiles
    // 4, 5, 6, 0, 1, 2, 3.
    std::vector<decltype(of(0))> values;
    for (int row = 0; row < strip.poolSize(); ++row)
        values.push_back(of((strip.middleTileIndex() + strip.midTileOffset() + 1 + row) % strip.poolSize()));
    return values;
}

std::vector<int> itemsOf(const CoverFlowStrip& strip) {
    return byRow(strip, [&](int tile) { return strip.itemOf(tile); });
}

// The pointer to member lets one helper read any part of a pose.
template <class T>
std::vector<T> posesOf(const CoverFlowStrip& strip, T TilePose::*part) {
    return byRow(strip, [&](int tile) { return strip.poseOf(tile).*part; });
}

// The expected values are rounded to four places, hence the tolerance.
auto near(const std::vector<double>& expected) {
    return Pointwise(DoubleNear(0.0001), expected);
}

TEST(CoverFlowStrip, TheItemsFollowThePositionAndWrapAround) {
    // The middle item is 3 minus the rounded offset, wrapped to the number of items: offset 40
    // gives -37, which is 11 of 12. Halves round up, so 2.5 counts as 3 and -2.5 as -2. With fewer
    // items than rows, items repeat.
    const struct {
        int items;
        double offset;
        std::vector<int> rows;
    } cases[] = {
        {12, 3, {9, 10, 11, 0, 1, 2, 3}},    {12, 2.5, {9, 10, 11, 0, 1, 2, 3}},
        {12, 2.49, {10, 11, 0, 1, 2, 3, 4}}, {12, -2.5, {2, 3, 4, 5, 6, 7, 8}},
        {12, 40, {8, 9, 10, 11, 0, 1, 2}},   {3, 3, {0, 1, 2, 0, 1, 2, 0}},
        {1, -8, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [items, offset, rows] : cases) {
        CoverFlowStrip strip(items, 5, false, 0);
        strip.setTileOffset(offset);
        EXPECT_EQ(itemsOf(strip), rows) << offset;
        EXPECT_EQ(strip.selectedDataIndex(), rows[3]) << offset;
    }
}

TEST(CoverFlowStrip, ALoopingStripIsAFisheyeWithItsGapsClosedUp) {
    using enum TilePose::Band;
    const CoverFlowStrip column(12, 5, false, 7);
    // Five visible tiles have a pool of seven rows. Scales mirror each other around the middle,
    // while the two outermost alphas differ and add up to 1.
    EXPECT_THAT(posesOf(column, &TilePose::scale), near({0.7194, 0.8473, 0.946, 1, 0.946, 0.8473, 0.7194}));
    EXPECT_THAT(posesOf(column, &TilePose::alpha), near({0.6403, 1, 1, 1, 1, 1, 0.3597}));
    // Centres are in tile lengths. The neighbours sit 0.97 from the middle instead of 1, because
    // the smaller tiles move together.
    EXPECT_THAT(posesOf(column, &TilePose::centre), near({1.3637, 2.1391, 3.03, 4, 4.97, 5.8609, 6.6363}));
    EXPECT_THAT(posesOf(column, &TilePose::band), ElementsAre(Far, Far, Next, Middle, Next, Far, Far));

    const CoverFlowStrip row(100, 2, false, 0);
    EXPECT_THAT(posesOf(row, &TilePose::scale), near({0.747, 0.9106, 1, 0.9106, 0.747}));
    EXPECT_THAT(posesOf(row, &TilePose::band), ElementsAre(Far, Next, Middle, Next, Far));
}

TEST(CoverFlowStrip, AStripThatDoesNotLoopStopsAtItsEndsAndShowsNothingBeyond) {
    CoverFlowStrip strip(3, 5, true, 0);
    // An offset beyond the first item is held at 3, where that item is in the middle. The rows
    // before it and the one after the third item get alpha 0, and the whole-numbered centres show
    // that nothing of the 4.2 is left.
    strip.setTileOffset(4.2);
    EXPECT_EQ(strip.selectedDataIndex(), 0);
    EXPECT_THAT(posesOf(strip, &TilePose::alpha), near({0, 0, 0, 1, 1, 1, 0}));
    EXPECT_THAT(posesOf(strip, &TilePose::centre), near({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_THAT(posesOf(strip, &TilePose::scale), testing::Each(1));

    strip.setTileOffset(-9);
    EXPECT_EQ(strip.selectedDataIndex(), 2);
    EXPECT_THAT(posesOf(strip, &TilePose::alpha), near({0, 1, 1, 1, 0, 0, 0}));
}

using SpinnerMotion = PlatformTest;

TEST_F(SpinnerMotion, TheLastStepOfADragSetsHowLongAndHowFarItFlings) {
    // The strip starts at offset 3. A last step of 2 does not fling, one of 3 turns for 8 ticks of
    // 25 ms and still comes to rest at 3, and the sign gives the direction.
    const struct {
        double step;
        int ticks;
        double restsAt;
    } cases[] = {{2, 0, 3}, {3, 8, 3}, {-3, 8, 3}, {50, 52, 9}, {-250, 90, -34}, {600, 100, 96}};
    for (const auto& [step, ticks, restsAt] : cases) {
        // A new motion for each case, so that no speed or offset carries over.
        CoverFlowMotion motion({12, 5, false, 0}, 80);
        motion.drag(step);
        motion.release();
        int counted = 0;
        for (; motion.isTurning(); ++counted)
            clock.advance(25ms);
        // Time for the snap that follows the turning, after which the offset is a whole number.
        clock.advance(240ms);
        EXPECT_EQ(counted, ticks) << step;
        EXPECT_EQ(motion.strip().tileOffset(), restsAt) << step;
    }
}

} // namespace
} // namespace tessary::test
