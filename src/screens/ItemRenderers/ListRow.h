// A row of a vertical list, which bubbles `CHANGE` when a finger lifts where it came down.
#pragma once

#include "platform/controls/Label.h"
#include "platform/controls/Scroller.h"

namespace tessary {

class ListRow : public ItemRenderer {
public:
    static double rowHeight();

protected:
    // Screen pixels
    static constexpr int PADDING = 5;

    explicit ListRow(double rowWidth);

    // The usual light text would be lost on the highlight.
    static void showText(Label& label, const QString& text, StyleName style, bool highlighted);

    virtual void onTapped(const Touch&) { bubbleEvent(CHANGE, index()); }

private:
    void onTouch(const Touch& touch);

    std::optional<int> _touchId;
};

} // namespace tessary
