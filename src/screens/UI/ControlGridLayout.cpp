/*
 * Works out where a control goes in a grid of one or two columns, filled row by row, and moves it
 * there at full scale.
 */
#include "screens/UI/ControlGridLayout.h"

namespace tessary::ControlGridLayout {
namespace {

// Two cells of 100 in a length of 320 leave gaps of 40 and start at 40 and 180.
double startOfCell(int cell, int cells, double cellLength, double areaLength) {
    const double gap = (areaLength - cells * cellLength) / (cells + 1);
    return cell * cellLength + (cell + 1) * gap;
}

int columnsFor(int count) {
    return count == 1 || count == 3 ? 1 : 2;
}

} // namespace

int rowsFor(int count) {
    return (count + columnsFor(count) - 1) / columnsFor(count);
}

QPointF positionOf(int slot, int count, QSizeF control, const QRectF& area) {
    const int columns = columnsFor(count);
    // A slot outside 1 to `count` falls on the last cell.
    const int cell = slot >= 1 && slot <= count ? slot - 1 : count - 1;
    const int row = cell / columns;
    // Of five controls, the last has a row to itself and is centred there.
    const int cellsInRow = std::min(columns, count - row * columns);

    const double left = startOfCell(cell % columns, cellsInRow, control.width(), area.width());
    const double top = startOfCell(row, rowsFor(count), control.height(), area.height());
    // Rows too tall for the area make the gap negative; the limit keeps them from starting above
    // it.
    return area.topLeft() + QPointF(left, std::max(0.0, top));
}

void place(DisplayObject& control, int slot, const ControlBinding& binding) {
    if (!binding.area || binding.count <= 0)
        return;
    control.setPosition(positionOf(slot, binding.count, control.size(), *binding.area));
    control.setScale(1);
}

} // namespace tessary::ControlGridLayout
