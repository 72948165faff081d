// A dial's arc: 300 degrees from the lower left to the lower right, with a trail to the saved value.
#pragma once

#include "platform/display/Colour.h"
#include "platform/display/PaintedObject.h"

namespace tessary {

// Angles are in radians, clockwise from straight up.
// From one angle to the other, both included, in steps that are too small to see.
QPolygonF arcOfCircle(QPointF centre, double radius, double from, double to);

class DialArc : public PaintedObject {
public:
    struct Reading {
        double setting = 0;
        // Missing while the value is the saved one.
        std::optional<double> savedSetting;
        Colour colour = BLACK;

        bool operator==(const Reading&) const = default;
    };

    explicit DialArc(double side) { setSize({side, side}); }

    void show(const Reading& reading);

private:
    void paint(QPainter& painter) const override;
    void paintBand(QPainter& painter, double from, double to, Colour colour) const;

    Reading _reading;
};

} // namespace tessary
