// One topic in the HELP screen's list.
#pragma once

#include "core/objects/HelpItem.h"
#include "platform/controls/Label.h"
#include "platform/controls/Scroller.h"
#include "platform/display/Shapes.h"

namespace tessary {

class HelpItemRenderer final : public ItemRenderer {
public:
    using Item = HelpItem;

    static double rowHeight();

    explicit HelpItemRenderer(double rowWidth);

    void setData(const HelpItem& item);

private:
    void onTouch(const Touch& touch);

    Quad* _bar;
    Label* _title;
    std::optional<int> _touchId;
};

} // namespace tessary
