// Shapes in flat colours: rounded rectangles, quads, and a canvas for polygons.
#pragma once

#include "platform/display/Colour.h"
#include "platform/display/PaintedObject.h"

#include <QPainterPath>

namespace tessary {

struct Corners {
    static constexpr Corners all(double radius) { return {radius, radius, radius, radius}; }

    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;
};

class RoundedRect : public PaintedObject {
public:
    RoundedRect(const QRectF& area, Colour colour, Corners corners);

    Colour colour() const { return _colour; }
    // Also ends a tween of the colour.
    void setColour(Colour colour);
    void tweenColour(Colour colour, Motion motion);

private:
    void paint(QPainter& painter) const override;
    void applyColour(Colour colour);

    Colour _colour;
    Corners _corners;
};

// With square corners there is nothing to paint, so a quad of any size costs no memory.
class Quad : public RoundedRect {
public:
    Quad(const QRectF& area, Colour colour) : RoundedRect(area, colour, {}) {}

private:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
};

// Shows what was filled since the last `clear`, in that order, cut off at its bounds.
class Canvas : public PaintedObject {
public:
    explicit Canvas(const QRectF& area);

    void clear();
    void fillPolygon(const QPolygonF& polygon, Colour colour);

private:
    void paint(QPainter& painter) const override;

    std::vector<std::pair<QPainterPath, Colour>> _fills;
};

} // namespace tessary
