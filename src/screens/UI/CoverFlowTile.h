// One tile of a spinner, reused for whichever item turns up in its place.
#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Shapes.h"
#include "screens/UI/CoverFlowStrip.h"

namespace tessary {

// What a field and the tiles of its spinner have in common.
struct CoverFlowLook {
    // Design pixels
    static constexpr double CORNER_RADIUS = 6;
    // The tiles beside the middle one, and the chevrons that stand for them on a closed field.
    static constexpr Colour NEXT_TILE_COLOUR = 0x3D3D3D;

    const TextLook& textLook() const;
    // Adds a label as wide as the box, with its text in the middle.
    Label* addLabelTo(DisplayObject& box) const;
    static double cornerRadius() { return scaled(CORNER_RADIUS); }

    QSizeF size;
    // Of the field's box or frame, and of the middle tile.
    Colour colour = BLACK;
    // A horizontal field has chevrons, which lie outside its size.
    bool isVertical = true;
    bool nonLooping = false;
    StyleName labelStyleOverride;
};

class CoverFlowTile : public RoundedRect {
public:
    explicit CoverFlowTile(const CoverFlowLook& look);

    void setDisplayName(const QString& name) { _nameLabel->setText(name); }
    void takePose(const TilePose& pose);
    // The point is on the stage. A tile that can't be seen contains none.
    bool containsPoint(QPointF point) const { return opacity() > 0 && containsStagePoint(point); }

private:
    CoverFlowLook _look;
    Label* _nameLabel;
};

} // namespace tessary
