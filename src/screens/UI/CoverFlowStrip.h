// The arithmetic of a spinner: which item each tile of its pool shows at a position, and where and how.
#pragma once

namespace tessary {

// Lengths are tile lengths along the spinner's axis, from its top or left edge.
struct TilePose {
    enum class Band { Middle, Next, Far };

    double centre = 0;
    double scale = 1;
    // 0 beyond the ends of a list that doesn't loop.
    double alpha = 1;
    Band band = Band::Far;
};

class CoverFlowStrip {
public:
    // `tileCount` tiles, raised to an odd number, are in full view; one more fades at each end.
    CoverFlowStrip(int itemCount, int tileCount, bool nonLooping, int startIndex);

    int poolSize() const { return _poolSize; }
    // The middle row.
    int midTileOffset() const { return _poolSize / 2; }

    // How far the strip has moved down or to the right. A list that doesn't loop stops at its ends.
    double tileOffset() const { return _tileOffset; }
    void setTileOffset(double offset);
    int tileOffsetInt() const;
    // The offset that brings the tile into the middle without passing the wrap.
    int tileOffsetForIndex(int tile) const { return midTileOffset() - unwrappedItemOf(tile); }

    int selectedDataIndex() const;
    int middleTileIndex() const;
    int itemOf(int tile) const;
    TilePose poseOf(int tile) const;

private:
    int rowOf(int tile) const;
    int unwrappedItemOf(int tile) const { return rowOf(tile) - tileOffsetInt(); }
    double cellOf(int tile) const;
    double scaleOf(int tile) const;
    double closingUpOf(int tile) const;

    int _itemCount;
    int _poolSize;
    bool _nonLooping;
    double _tileOffset = 0;
};

} // namespace tessary
