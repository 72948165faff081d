/*
 * Paints a value as a pie with two centred lines of text below it, and takes no touches.
 * setControlMini() is the single way to change it: the value goes to the pie, which asks for a
 * repaint just when something it draws has changed, and the texts go to the labels in upper case.
 */
#include "screens/UI/ControlMini.h"

#include "screens/Menus/AmpAndFxMenuShared.h"
#include "screens/ThemeConstants.h"
#include "screens/UI/DialArc.h"

#include <QLocale>
#include <QPainter>

#include <numbers>

namespace tessary {
namespace {

// Shares of the width
constexpr double RADIUS = 0.4;
constexpr double LINE_OVERHANG = 0.45;

// Design pixels
constexpr double RIM = 1;
constexpr double BOTTOM_MARGIN = 10;

} // namespace

class ControlMini::Pie : public PaintedObject {
public:
    explicit Pie(double side) { setSize({side, side}); }

    void show(double value, bool powered) {
        if (value == _value && powered == _powered)
            return;
        _value = value;
        _powered = powered;
        invalidate();
    }

private:
    void paint(QPainter& painter) const override {
        using std::numbers::pi;
        const auto colours = _powered ? AmpAndFxMenuShared::FX_COLOURS : AmpAndFxMenuShared::OFF_COLOURS;
        const QPointF centre = boundingRect().center();
        const double radius = RADIUS * width();
        const double rimRadius = radius + scaled(RIM);
        painter.setBrush(QColor(colours.label));
        painter.drawEllipse(centre, rimRadius, rimRadius);
        painter.setBrush(QColor(colours.value));
        painter.drawEllipse(centre, radius, radius);
        // It reaches into the rim, so that no seam shows between the two.
        painter.setBrush(QColor(colours.label));
        // The arc starts at half a turn, and the added centre closes it into a sector: a value of
        // 0.25 sweeps from pi to 1.5 pi, a quarter of the face, and 0 fills nothing.
        painter.drawPolygon(arcOfCircle(centre, rimRadius, pi, pi + 2 * pi * _value) << centre);
    }

    double _value = 0;
    bool _powered = false;
};

ControlMini::ControlMini(double side)
    : _pie(addChild<Pie>(side)),
      _nameLine(addChild<Label>("", DEVICE_NAME_PARAMETER_VALUE, HALIGN_CENTRE)),
      _valueLine(addChild<Label>("", DEVICE_NAME_PARAMETER_LABEL, HALIGN_CENTRE)) {
    // For a side of 60 the lines reach 27 beyond both edges and are 114 wide, while the object's
    // own width stays 60.
    const double overhang = std::round(LINE_OVERHANG * side);
    double top = side;
    for (Label* line : {_nameLine, _valueLine}) {
        line->setFixedWidth(side + 2 * overhang);
        line->moveTo(-overhang, top);
        top = line->bottom();
    }
    setSize({side, top + scaled(BOTTOM_MARGIN)});
    setTouchable(false);
}

void ControlMini::setControlMini(double value, const QString& valueText, const QString& name, bool powered) {
    const QLocale locale;
    _pie->show(value, powered);
    _nameLine->setText(locale.toUpper(name));
    _valueLine->setText(locale.toUpper(valueText));
}

} // namespace tessary
