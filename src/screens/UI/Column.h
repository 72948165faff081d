// Stacks controls from top to bottom at one width, and closes up over those that are left out.
#pragma once

#include "platform/controls/Theme.h"
#include "platform/display/DisplayObject.h"

namespace tessary {

class Column : public DisplayObject {
public:
    // Design pixels
    static constexpr int ROW_GAP = 12;
    static constexpr int SECTION_GAP = 30;

    explicit Column(double columnWidth) { setWidth(columnWidth); }

    template <class T, class... Args>
    T* addRow(Args&&... args) {
        T* control = addChild<T>(std::forward<Args>(args)...);
        control->setWidth(width());
        _rows.push_back({control, std::exchange(_nextGap, ROW_GAP)});
        stack();
        return control;
    }

    // Sets the next row apart from those above it.
    void startSection() { _nextGap = SECTION_GAP; }
    void showRows(std::initializer_list<DisplayObject*> controls, bool shown);

private:
    struct Row {
        DisplayObject* control;
        int gapAbove;
        bool shown = true;
    };

    void stack();

    std::vector<Row> _rows;
    int _nextGap = 0;
};

} // namespace tessary
