/*
 * Gives a field and its spinner's tiles the same size and label style, and draws a tile from the
 * pose it is handed. A tile keeps its own copy of the look.
 */
#include "screens/UI/CoverFlowTile.h"

#include "screens/ThemeConstants.h"

namespace tessary {
namespace {

constexpr Colour FAR_TILE_COLOUR = 0x494949;

} // namespace

const TextLook& CoverFlowLook::textLook() const {
    const StyleName usual = isVertical ? CONTROL_LABEL : COVER_FLOW_VALUE_LABEL;
    return Theme::current().textLook(labelStyleOverride.isEmpty() ? usual : labelStyleOverride);
}

Label* CoverFlowLook::addLabelTo(DisplayObject& box) const {
    auto* label = box.addChild<Label>(QString(), textLook(), Qt::AlignHCenter);
    label->placeIn(QRectF({}, size));
    return label;
}

CoverFlowTile::CoverFlowTile(const CoverFlowLook& look)
    : RoundedRect({{}, look.size}, FAR_TILE_COLOUR, Corners::all(CoverFlowLook::cornerRadius())),
      _look(look),
      _nameLabel(look.addLabelTo(*this)) {}

// The pose's centre is counted in tiles: on a vertical spinner with tiles 40 high, 1.5 means y =
// 60. Only the middle tile gets the look's colour and an enabled label; the label's disabled style
// serves the grey ones.
void CoverFlowTile::takePose(const TilePose& pose) {
    using enum TilePose::Band;
    centreOn(_look.isVertical ? QPointF(width() / 2, pose.centre * height())
                              : QPointF(pose.centre * width(), height() / 2));
    setScale(pose.scale);
    setOpacity(pose.alpha);
    const Colour grey = pose.band == Next ? CoverFlowLook::NEXT_TILE_COLOUR : FAR_TILE_COLOUR;
    setColour(pose.band == Middle ? _look.colour : grey);
    _nameLabel->setEnabled(pose.band == Middle);
}

} // namespace tessary
