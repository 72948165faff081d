/*
 * Maps the offset of a strip onto a fixed ring of tiles. The offset is split into whole rows,
 * which decide what item a tile shows, and a remainder, which slides the tiles smoothly; poseOf()
 * then derives size, opacity and place from the resulting cell. The offset is the one thing that
 * changes after construction, and setTileOffset() keeps it in range.
 */
#include "screens/UI/CoverFlowStrip.h"

#include "core/util/util.h"

#include <cmath>

namespace tessary {
namespace {

// The shares of the room left by a shrunken tile that the tile itself, and then those beyond it, move in by.
constexpr double OWN_GAP_SHARE = 1 / 1.8;
constexpr double OUTER_GAP_SHARE = 0.45;

} // namespace

CoverFlowStrip::CoverFlowStrip(int itemCount, int tileCount, bool nonLooping, int startIndex)
    : _itemCount(itemCount), _poolSize((tileCount | 1) + 2), _nonLooping(nonLooping) {
    // In a pool of 7, start index 2 gives offset 1, which puts tile 2 in the middle row, 3,
    // showing item 2.
    setTileOffset(midTileOffset() - startIndex);
}

void CoverFlowStrip::setTileOffset(double offset) {
    const int atFirstItem = midTileOffset();
    // For ten items in a pool of 7, the limits are 3 at the first item and -6 at the last.
    _tileOffset =
        _nonLooping ? util::limitValue(offset, atFirstItem - (_itemCount - 1), atFirstItem) : offset;
}

int CoverFlowStrip::tileOffsetInt() const {
    // Rounds halves upward on both sides of zero, so that cellOf() adds at least 0 and less than 1
    // to the row.
    return static_cast<int>(std::floor(_tileOffset + 0.5));
}

int CoverFlowStrip::selectedDataIndex() const {
    return itemOf(middleTileIndex());
}

int CoverFlowStrip::middleTileIndex() const {
    return util::posMod(midTileOffset() - tileOffsetInt(), _poolSize);
}

int CoverFlowStrip::itemOf(int tile) const {
    return util::posMod(unwrappedItemOf(tile), _itemCount);
}

TilePose CoverFlowStrip::poseOf(int tile) const {
    using enum TilePose::Band;
    const double scale = scaleOf(tile);
    const double edge = cellOf(tile) + (1 - scale) / 2;
    const double offMiddle = std::abs(edge - _poolSize / 2.0);
    // At offset 1 in a pool of 7, tile 6 wraps to row 0, ahead of the first item: a looping list
    // shows its last item there, any other hides the tile.
    const bool beyondTheEnds = _nonLooping && unwrappedItemOf(tile) != itemOf(tile);
    return {.centre = cellOf(tile) + 0.5 + closingUpOf(tile),
            .scale = scale,
            .alpha = beyondTheEnds ? 0 : std::clamp(std::min(edge, _poolSize - edge), 0.0, 1.0),
            .band = offMiddle < 0.5 ? Middle : (offMiddle < 1.5 ? Next : Far)};
}

int CoverFlowStrip::rowOf(int tile) const {
    return util::posMod(tile + tileOffsetInt(), _poolSize);
}

double CoverFlowStrip::cellOf(int tile) const {
    return rowOf(tile) + (_tileOffset + 0.5 - tileOffsetInt());
}

double CoverFlowStrip::scaleOf(int tile) const {
    const double half = _poolSize / 2.0;
    return _nonLooping ? 1 : 1 - std::pow(0.5 * std::abs(half - cellOf(tile)) / half, 1.5);
}

double CoverFlowStrip::closingUpOf(int tile) const {
    const int rowsOut = rowOf(tile) - midTileOffset();
    if (rowsOut == 0)
        return 0;
    const int inward = rowsOut > 0 ? -1 : 1;
    // Shrinking leaves gaps, so a tile moves inward by a share of its own gap plus the shares of
    // the tiles between it and the middle row.
    double shift = (1 - scaleOf(tile)) * OWN_GAP_SHARE;
    for (int steps = 1; steps < std::abs(rowsOut); ++steps)
        shift += (1 - scaleOf(tile + inward * steps)) * (OWN_GAP_SHARE + OUTER_GAP_SHARE);
    return inward * shift;
}

} // namespace tessary
