/*
 * Draws a reading as one or two thick bands with round ends. Settings from 0 to 1 become angles,
 * angles become points, and paintBand() joins the points into a polygon. A repaint is requested
 * only when the reading has changed.
 */
#include "screens/UI/DialArc.h"

#include <QPainter>
#include <QtMath>

namespace tessary {
namespace {

constexpr double SEGMENTS_PER_RADIAN = 12;
constexpr double SWEEP = qDegreesToRadians(300.0);

// Shares of the width
constexpr double RADIUS = 0.42;
constexpr double THICKNESS = 0.06;

// The brightness of the part that the value has given up, and of the saved part that it has risen above
constexpr double TRAIL_BRIGHTNESS = 0.45;
constexpr double BASE_BRIGHTNESS = 0.7;

// The middle setting points straight up: 0.5 gives 0, while 0 and 1 give 150 degrees to the left
// and right.
double angleOf(double setting) {
    return SWEEP * (setting - 0.5);
}

QPointF pointOnCircle(QPointF centre, double radius, double angle) {
    return centre + radius * QPointF(std::sin(angle), -std::cos(angle));
}

} // namespace

QPolygonF arcOfCircle(QPointF centre, double radius, double from, double to) {
    // The full sweep of about 5.24 radians gives 62 steps. At least one is kept, so that equal
    // angles don't divide by zero.
    const int steps = std::max(1, static_cast<int>(SEGMENTS_PER_RADIAN * std::abs(to - from)));
    QPolygonF points;
    for (int step = 0; step <= steps; ++step)
        points << pointOnCircle(centre, radius, std::lerp(from, to, 1.0 * step / steps));
    return points;
}

void DialArc::show(const Reading& reading) {
    if (std::exchange(_reading, reading) != reading)
        invalidate();
}

void DialArc::paint(QPainter& painter) const {
    const auto& [setting, saved, colour] = _reading;
    // The band painted last covers the other's round end, so the one that starts at 0 comes second
    // in both cases.
    if (saved && *saved < setting) {
        paintBand(painter, *saved, setting, colour);
        paintBand(painter, 0, *saved, darken(colour, BASE_BRIGHTNESS));
        return;
    }
    if (saved)
        paintBand(painter, setting, *saved, darken(colour, TRAIL_BRIGHTNESS));
    paintBand(painter, 0, setting, colour);
}

void DialArc::paintBand(QPainter& painter, double from, double to, Colour colour) const {
    const QPointF centre = boundingRect().center();
    const double inner = RADIUS * width();
    const double cap = THICKNESS * width() / 2;
    painter.setBrush(QColor(colour));
    // Runs back along the inner arc and forward along the outer one, which closes the ring. At a
    // width of 100 they lie at 42 and 48.
    painter.drawPolygon(arcOfCircle(centre, inner, angleOf(to), angleOf(from)) +
                        arcOfCircle(centre, inner + 2 * cap, angleOf(from), angleOf(to)));
    for (const double end : {from, to})
        painter.drawEllipse(pointOnCircle(centre, inner + cap, angleOf(end)), cap, cap);
}

} // namespace tessary
