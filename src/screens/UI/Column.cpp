/*
 * Hides or shows rows, then places the remaining ones again from the top.
 */
#include "screens/UI/Column.h"

namespace tessary {

void Column::showRows(std::initializer_list<DisplayObject*> controls, bool shown) {
    for (DisplayObject* control : controls) {
        // Each control must be one that addRow made.
        std::ranges::find(_rows, control, &Row::control)->shown = shown;
        control->setVisible(shown);
    }
    stack();
}

void Column::stack() {
    double filled = 0;
    for (const Row& row : _rows) {
        if (row.shown) {
            // A hidden row's gap goes with it. At a scale of 1, rows 40 and 30 high with gaps of 0
            // and 12 start at 0 and 52.
            row.control->setY(filled + scaledWhole(row.gapAbove));
            filled = std::round(row.control->bottom());
        }
    }
    setHeight(filled);
}

} // namespace tessary
