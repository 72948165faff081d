/*
 * Draws flat shapes in two ways. Rounded rectangles and canvases build a path for the painter and
 * call `invalidate` when their content changes, while a quad skips the painter and hands its
 * bounds and colour straight to a scene graph node. Colour changes, tweened or not, all pass
 * through `applyColour`.
 */
#include "platform/display/Shapes.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRectangleNode>

namespace tessary {

RoundedRect::RoundedRect(const QRectF& area, Colour colour, Corners corners)
    : _colour(colour), _corners(corners) {
    setPosition(area.topLeft());
    setSize(area.size());
}

void RoundedRect::setColour(Colour colour) {
    stopTween(Property::Colour);
    applyColour(colour);
}

void RoundedRect::tweenColour(Colour colour, Motion motion) {
    // The tween starts from the colour shown now, so replacing a running one causes no jump.
    // Easings such as `easeOutBack` go past 1, hence the clamp before blending.
    tweenOf(Property::Colour).start(std::move(motion), [this, from = _colour, colour](double progress) {
        applyColour(blend(from, colour, std::clamp(progress, 0.0, 1.0)));
    });
}

void RoundedRect::applyColour(Colour colour) {
    // The new colour is stored first and compared with the old, so a step that changes nothing
    // costs no painting.
    if (std::exchange(_colour, colour) != colour)
        invalidate();
}

void RoundedRect::paint(QPainter& painter) const {
    QPainterPath outline;
    // Clockwise from the top left; `corner` is 0 or 1 along each axis.
    const auto turn = [&](double radius, QPointF corner, double startAngle) {
        // A radius too large for the shape shrinks to fit: 30 in a 100 by 40 rectangle gives
        // min(60, 100, 40) = 40, so the short sides become half circles.
        const double diameter = std::min({2 * radius, width(), height()});
        const QRectF circle(corner.x() * (width() - diameter), corner.y() * (height() - diameter), diameter,
                            diameter);
        if (outline.elementCount() == 0)
            outline.moveTo(circle.left(), circle.center().y());
        // `arcTo` first draws a line to the start of its arc, which gives the straight edges. A
        // square corner has no arc, so the line goes to the corner point itself.
        if (diameter > 0)
            outline.arcTo(circle, startAngle, -90);
        else
            outline.lineTo(circle.topLeft());
    };
    turn(_corners.topLeft, {0, 0}, 180);
    turn(_corners.topRight, {1, 0}, 90);
    turn(_corners.bottomRight, {1, 1}, 0);
    turn(_corners.bottomLeft, {0, 1}, 270);
    painter.fillPath(outline, QColor(_colour));
}

QSGNode* Quad::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    // The first call gets no node and creates one; later calls get that same node back, which is
    // what makes the cast valid.
    auto* node = oldNode ? static_cast<QSGRectangleNode*>(oldNode) : window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(QColor(colour()));
    return node;
}

Canvas::Canvas(const QRectF& area) {
    setPosition(area.topLeft());
    setSize(area.size());
}

void Canvas::clear() {
    _fills.clear();
    invalidate();
}

void Canvas::fillPolygon(const QPolygonF& polygon, Colour colour) {
    _fills.emplace_back(QPainterPath(), colour).first.addPolygon(polygon);
    invalidate();
}

void Canvas::paint(QPainter& painter) const {
    for (const auto& [outline, colour] : _fills)
        painter.fillPath(outline, QColor(colour));
}

} // namespace tessary
